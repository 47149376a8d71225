/*
 * Carries out the message window's sends through a MessengerServices bundle of ping, program start
 * and pause, so the send logic reaches the outside only through those three functions.
 * LoadAddressee reads one seat record and pings its PC. The group helpers turn the 49 group flags
 * into list items, chosen names and the group label. Each send returns a SendResult, whose outcome
 * picks the message box and whether the window closes. Every send that gets past its checks first
 * starts the messenger itself and pauses before the first message command.
 */
#include "board/messages/SendMessages.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "board/BoardRefresh.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "platform/text/strings.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/chars.h"
#include "shared/helpers/network.h"
#include "shared/records/recordfiles.h"

namespace board {

using records::ZasekiRecord;

namespace {

core::MessageBoxRequest Request(std::string prompt, int style, std::string_view title) {
    core::MessageBoxRequest r;
    r.prompt = std::move(prompt);
    r.style = style;
    // Request copies the title into the request, so it can be built from a string_view constant
    // such as Send1Caption.
    r.title = std::string(title);
    return r;
}

// Starts the messenger itself (at every send, so that it runs) and gives it time to come up.
void StartHead(const MessengerSettings& messenger, const MessengerServices& services) {
    // A head that cannot be started is not reported: the messages' own starts then fail and are.
    services.start(MessengerHead(messenger));
    services.pause(MessengerStartPauseMs);
}

}  // namespace

// ---- what a send reaches outside the board ----

bool LaunchMessenger(const MessengerCommand& command) {
    try {
        // Any IoError from the start becomes false, so callers learn of a failed start only
        // through the return value.
        os::StartProgramFile(command.program, command.arguments, os::ShowState::MinimizedFocus);
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

MessengerServices RealMessengerServices() {
    return {[](std::string_view host) { return helpers::Ping(host); }, LaunchMessenger,
            [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }};
}

MessengerSettings MessengerSettingsOf(const BoardSession& session) {
    // The two options count as on only when stored as exactly 1; any other stored value turns them
    // off.
    return {session.personal.IPMSG, session.settings.IpmsgPort, session.personal.LOG == 1, session.personal.SEAL == 1};
}

// ---- the message window ----

std::string SenderLine(const BoardSession& session) { return "送信者：" + session.identity.OwnName; }

client::WindowBox Send1Box(const client::WindowBox& board, std::int32_t height, std::int32_t width) {
    // Integer division centres the box; for example, a board with top 1000 and height 6000 and a
    // window height of 3000 gives top 1000 + 3000 / 2 = 2500.
    return {board.top + (board.height - height) / 2, board.left + (board.width - width) / 2, height, width};
}

Send1Load LoadAddressee(const BoardSession& session, int seat, const MessengerServices& services) {
    Send1Load load;
    const std::string path = session.ServerFile(records::ZasekiFile);
    ZasekiRecord z;
    try {
        // A missing or unreadable file returns the load untouched: read stays false, the names
        // stay empty, and ping stays NotMade.
        if (!os::FileExists(path)) return load;   // the seat file is only read, a missing one not made
        z = records::ReadRecordOf<ZasekiRecord>(path, seat);
    } catch (const os::IoError&) {
        return load;
    }
    load.addressee.read = true;
    const std::string pcName = z.PcName.get();
    // The ping runs only when the PC can ping; otherwise ping stays NotMade and the names are
    // filled in without a check.
    if (session.PingAvailable) {
        load.ping = services.ping(pcName) ? PingCheck::Answered : PingCheck::NoAnswer;
        // On no answer the record counts as read, but the PC name and names stay empty.
        if (load.ping == PingCheck::NoAnswer) return load;
    }
    load.addressee.pcName = pcName;
    load.addressee.fullName = z.Name.get();
    load.addressee.name = helpers::FirstWordGet(load.addressee.fullName);
    return load;
}

core::MessageBoxRequest PingFailedRequest() {
    return Request("相手のPCが起動されていません", core::vbOKOnly | core::vbInformation, "Ping確認");
}

// ---- groups ----

std::string GroupChoiceHint() {
    return "送信対象を選択して下さい\r\n\r\n[Shift]=連続選択できます\r\n[Ctrl ]=個別選択できます";
}

std::vector<GroupItem> GroupItems(const records::AlldataRecord& settings, const GroupSendFlags& flags) {
    std::vector<GroupItem> items;
    for (std::size_t i = 0; i < GroupCount; ++i) {
        std::string stored = settings.GroupName[i].stored();
        // Emptiness is tested on a trimmed copy, while the item keeps the text as stored.
        if (text::Trim(stored).empty()) continue;
        items.push_back({static_cast<int>(i), std::move(stored), flags[i] == -1});
    }
    return items;
}

void ApplyGroupItems(GroupSendFlags& flags, const std::vector<GroupItem>& items) {
    // at() throws for an index outside 0 to 48 instead of writing past the flags.
    for (const GroupItem& item : items) flags.at(static_cast<std::size_t>(item.index)) = item.selected ? -1 : 0;
}

std::vector<std::string> ChosenGroups(const records::AlldataRecord& settings, const GroupSendFlags& flags) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < GroupCount; ++i) {
        if (flags[i] != -1) continue;
        std::string name = settings.GroupName[i].get();
        // ChosenGroups leaves out an empty name even when its flag is set.
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

GroupMode GroupModeOf(const records::AlldataRecord& settings, const GroupSendFlags& flags) {
    GroupMode mode;
    for (std::size_t i = 0; i < GroupCount; ++i) {
        if (flags[i] != -1) continue;
        // Unlike ChosenGroups, an empty name still turns group mode on; for example, chosen names
        // "A" and "B" give the label "A,B".
        if (mode.on) mode.label += ",";
        mode.on = true;
        mode.label += settings.GroupName[i].get();
    }
    return mode;
}

// ---- sending ----

void FailureList::Add(std::string_view name) {
    ++count_;
    if (count_ <= 20) text_ += "　　" + std::string(name) + "\r\n";
    else if (count_ == 21) text_ += "　　他。";
}

std::optional<core::MessageBoxRequest> SendResult::message() const {
    switch (outcome) {
    case SendOutcome::MessengerMissing:
        return Request("IPMSG,Pobbleﾎﾟｯﾌﾟｱｯﾌﾟがインストールされてない為、送信できません。", core::vbOKOnly, "タスク未登録");
    case SendOutcome::NoAddress:
        return Request("送信先のPC名が登録されていない為、送信できません。", core::vbOKOnly | core::vbExclamation,
                       Send1Caption);
    case SendOutcome::BadAddress:
        return Request("送信先のPC名「" + host + "」には送信できません。", core::vbOKOnly | core::vbExclamation,
                       Send1Caption);
    case SendOutcome::Sent:
        // A single send that went out returns no message; a group send that went out always
        // reports success.
        if (!group) return std::nullopt;
        return Request("全員に送信しました", core::vbOKOnly | core::vbInformation, Send1Caption);
    case SendOutcome::NotAllSent:
        return Request(std::to_string(failures.count()) + "人に送信できませんでした\r\n送信できなかった人は以下です\r\n\r\n" +
                           failures.text(),
                       core::vbOKOnly | core::vbInformation, Send1Caption);
    case SendOutcome::SeatsUnread: return records::ReadErrorRequest();
    }
    // Reached only for a value outside the listed outcomes.
    return std::nullopt;
}

bool SendResult::closesWindow() const {
    switch (outcome) {
    case SendOutcome::MessengerMissing:
    case SendOutcome::NoAddress:
    case SendOutcome::BadAddress: return false;
    // A failed group send closes the window after its report, while a failed single send leaves
    // the window open for another try.
    case SendOutcome::NotAllSent: return group;
    case SendOutcome::Sent:
    case SendOutcome::SeatsUnread: return true;
    }
    // The fallback closes the window for any outcome not listed.
    return true;
}

SendResult SendToAddressee(const BoardSession& session, const Addressee& addressee, const MessageDraft& draft,
                           const MessengerServices& services) {
    SendResult result;
    const MessengerSettings messenger = MessengerSettingsOf(session);
    // The checks run from the messenger's own file to the PC name to the host's acceptability, and
    // the messenger is started only once all three pass.
    if (!os::FileExists(messenger.path)) {
        result.outcome = SendOutcome::MessengerMissing;
        return result;
    }
    if (addressee.pcName.empty()) {
        result.outcome = SendOutcome::NoAddress;
        return result;
    }
    if (!AcceptableHost(addressee.pcName)) {
        result.outcome = SendOutcome::BadAddress;
        result.host = addressee.pcName;
        return result;
    }
    StartHead(messenger, services);
    // No ping here: the single send relies on the ping made at load.
    if (services.start(MessageCommand(messenger, addressee.pcName, draft.text, draft.sender))) {
        result.started = 1;
    } else {
        result.failures.Add(addressee.fullName);
        result.outcome = SendOutcome::NotAllSent;
    }
    return result;
}

SendResult SendToGroups(const BoardSession& session, const GroupSendFlags& flags, const MessageDraft& draft,
                        const MessengerServices& services, const SeatReader& readSeat) {
    SendResult result;
    result.group = true;
    const MessengerSettings messenger = MessengerSettingsOf(session);
    if (!os::FileExists(messenger.path)) {
        result.outcome = SendOutcome::MessengerMissing;
        return result;
    }
    // The chosen names are fixed before the loop; with none chosen no seat matches, nothing is
    // sent and the outcome stays Sent, although the messenger was still started.
    const std::vector<std::string> groups = ChosenGroups(session.settings, flags);
    StartHead(messenger, services);

    const int seatCount = records::SeatsShown(session.settings);
    for (int seat = 1; seat <= seatCount; ++seat) {
        // A record that cannot be read is skipped: nothing is known of the seat it stands for.
        const std::optional<ZasekiRecord> z = readSeat(seat);
        if (!z) {
            ++result.unreadSeats;
            continue;
        }
        // The seat's group must equal a chosen name exactly.
        if (std::find(groups.begin(), groups.end(), z->Group.get()) == groups.end()) continue;
        const std::string host = z->PcName.get();
        if (host.empty()) continue;   // a vacant seat or a person without a PC
        // The checks short-circuit: the ping runs only for an acceptable host when the PC can
        // ping, and the start runs only after the ping answers.
        const bool reached = AcceptableHost(host) && (!session.PingAvailable || services.ping(host)) &&
                             services.start(MessageCommand(messenger, host, draft.text, draft.sender));
        if (reached) ++result.started;
        else result.failures.Add(z->Name.get());
    }

    // Failures take precedence, so unread seats are reported only when every readable addressee
    // was reached.
    if (result.failures.count() > 0) result.outcome = SendOutcome::NotAllSent;
    else if (result.unreadSeats > 0) result.outcome = SendOutcome::SeatsUnread;
    return result;
}

SendResult SendToGroups(const BoardSession& session, const GroupSendFlags& flags, const MessageDraft& draft,
                        const MessengerServices& services) {
    // The seat file is only read, and a missing one is not made: every seat then counts as unread.
    const std::string path = session.ServerFile(records::ZasekiFile);
    std::optional<records::RecordFileOf<ZasekiRecord>> file;
    try {
        // The file is opened once for all seats; a missing file or a failed open leaves it empty,
        // and every seat then reads as unread.
        if (os::FileExists(path)) file.emplace(path, false);
    } catch (const os::IoError&) {
        file.reset();
    }
    // The reader captures file by reference, which holds because SendToGroups calls it only before
    // it returns.
    return SendToGroups(session, flags, draft, services, [&file](int seat) -> std::optional<ZasekiRecord> {
        if (!file) return std::nullopt;
        try {
            return file->read(seat);
        } catch (const os::IoError&) {
            return std::nullopt;
        }
    });
}

}  // namespace board
