#pragma once
// Messages through the messenger (MSG送信): the addressee that the message window frmSend1 shows,
// the single send to that seat's PC, the choice of groups (frmSend3) and the group send to every
// seat of the chosen groups. A send returns one result; the window shows its message and closes or
// stays open as the result says.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardSession.h"
#include "board/programs/MessengerCommand.h"
#include "platform/core/msgbox.h"
#include "shared/client/PersonalSettings.h"
#include "shared/records/alldata.h"
#include "shared/records/zaseki.h"

namespace board {

// ---- what a send reaches outside the board ----

// The pause between the messenger's own start and the first message, so that it is running.
inline constexpr int MessengerStartPauseMs = 500;

struct MessengerServices {
    std::function<bool(std::string_view host)> ping;           // helpers::Ping
    std::function<bool(const MessengerCommand&)> start;        // LaunchMessenger
    std::function<void(int ms)> pause;                         // waits, handling nothing meanwhile
};
// The shared ping, real program starts and a real wait.
MessengerServices RealMessengerServices();

// Starts the messenger's program with the argument text, minimised and active, without waiting
// for it. False when it could not be started.
[[nodiscard]] bool LaunchMessenger(const MessengerCommand& command);

// The messenger settings of the board: MessengerPath, IpmsgPort and the two options.
MessengerSettings MessengerSettingsOf(const BoardSession& session);

// ---- the message window ----

// The caption "MSG送信", and the sender line a new message starts with: "送信者：" and OwnName.
inline constexpr std::string_view Send1Caption = "MSG送信";
std::string SenderLine(const BoardSession& session);

// frmSend1's place: centred on the board window.
client::WindowBox Send1Box(const client::WindowBox& board, std::int32_t height, std::int32_t width);

struct Addressee {
    bool read = false;         // the seat record was read
    std::string name;          // NAM: the first word of the name
    std::string fullName;      // the name, trimmed: the addressee in a failure report
    std::string pcName;        // ADR: the PC name, trimmed
};

enum class [[nodiscard]] PingCheck {
    NotMade,    // the PC cannot ping: the window says so (Label2)
    Answered,
    NoAnswer,   // 相手のPCが起動されていません; the window closes by itself
};

struct [[nodiscard]] Send1Load {
    Addressee addressee;
    PingCheck ping = PingCheck::NotMade;
};

// frmSend1's load: reads the seat's record from Zaseki.tmp (a record that cannot be read leaves the
// addressee empty) and, when the PC can ping, pings the seat's PC.
Send1Load LoadAddressee(const BoardSession& session, int seat, const MessengerServices& services);

// "相手のPCが起動されていません", titled "Ping確認".
core::MessageBoxRequest PingFailedRequest();

// ---- groups (frmSend3) ----

// GroupSendFlags: per GroupName entry 0 to 48, -1 = chosen for the group send, 0 = not. All 0 each
// time the message window loads.
inline constexpr std::size_t GroupCount = 49;
using GroupSendFlags = std::array<std::int16_t, GroupCount>;

// frmSend3's explanation beside the list.
std::string GroupChoiceHint();

// One item of frmSend3's list: a group in use (its name, cut at its first NUL and trimmed, is not
// empty), shown as stored, and selected when its flag is -1.
struct GroupItem {
    int index = 0;   // the GroupName entry
    std::string text;
    bool selected = false;
};
std::vector<GroupItem> GroupItems(const records::AlldataRecord& settings, const GroupSendFlags& flags);
// frmSend3's OK: the flag of each item's group becomes -1 when it is selected, else 0.
void ApplyGroupItems(GroupSendFlags& flags, const std::vector<GroupItem>& items);

// The chosen groups' names, trimmed, in the order of the entries; empty names are left out.
std::vector<std::string> ChosenGroups(const records::AlldataRecord& settings, const GroupSendFlags& flags);

// Back in frmSend1: group mode while at least one group is chosen, and lblGrp's text (the chosen
// names joined with ","); NAM and ADR are shown exactly when group mode is off.
struct GroupMode {
    bool on = false;
    std::string label;
};
GroupMode GroupModeOf(const records::AlldataRecord& settings, const GroupSendFlags& flags);

// ---- sending ----

struct MessageDraft {
    std::string text;     // Text1, as the box holds it
    std::string sender;   // Text4
};

enum class [[nodiscard]] SendOutcome {
    MessengerMissing,   // the messenger's file is missing: nothing sent, the window stays open
    NoAddress,          // single send: the seat has no PC name; nothing sent, the window stays open
    BadAddress,         // single send: the PC name is no host to send to; likewise
    Sent,               // every message started
    NotAllSent,         // some addressees were not reached (no answer to the ping, a host refused,
                        // a failed start): the report of them
    SeatsUnread,        // group send: seat records could not be read, and nobody else was missed
};

// The addressees not reached: their count and the lines of the report (up to 20 names, then
// "　　他。").
class FailureList {
public:
    void Add(std::string_view name);
    int count() const { return count_; }
    const std::string& text() const { return text_; }

private:
    int count_ = 0;
    std::string text_;
};

struct [[nodiscard]] SendResult {
    SendOutcome outcome = SendOutcome::Sent;
    bool group = false;
    int started = 0;             // message starts (the messenger's own start not counted)
    FailureList failures;
    int unreadSeats = 0;         // group send: seat records that could not be read, skipped
    std::string host;            // BadAddress: the PC name refused

    // The message to show, when there is one (a single send that went out shows none).
    std::optional<core::MessageBoxRequest> message() const;
    // The window closes after a completed send; it stays open when nothing could be sent and when a
    // single send failed, so that the user can try again.
    bool closesWindow() const;
};

// The single send (送信 without groups) to the addressee the window loaded.
SendResult SendToAddressee(const BoardSession& session, const Addressee& addressee, const MessageDraft& draft,
                           const MessengerServices& services);

// Reads seat record r (1-based); nullopt when it cannot be read.
using SeatReader = std::function<std::optional<records::ZasekiRecord>(int seat)>;

// The group send from Zaseki.tmp of the ServerFolder.
SendResult SendToGroups(const BoardSession& session, const GroupSendFlags& flags, const MessageDraft& draft,
                        const MessengerServices& services);
// The group send reading the seat records through `readSeat`: seats 1 to SeatCount in order; a seat
// whose group (trimmed) is one of the chosen groups gets one message, unless its record cannot be
// read (skipped), its PC name is empty (skipped), the PC name is no host to send to, its PC does not
// answer the ping (when the PC can ping) or the messenger cannot be started (reported).
SendResult SendToGroups(const BoardSession& session, const GroupSendFlags& flags, const MessageDraft& draft,
                        const MessengerServices& services, const SeatReader& readSeat);

}  // namespace board
