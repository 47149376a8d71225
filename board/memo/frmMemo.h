#pragma once
// The memo window "メモ機能" as the board's memo composer: a memo to the person of one seat, to
// several persons chosen from the seat chart, or to everybody, written into the memo folder by the
// memo writer; the memo templates of the program folder; the window's box kept in Memo.ini.
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardSession.h"
#include "board/memo/MemoComposer.h"
#include "platform/ui/ui.h"
#include "shared/memo/frmMemoBase.h"

namespace board {

// The design of the memo windows, shared with the memo reader.
using memo::SetClientSize;
using memo::SetWindowFont;

class frmMemo : public memo::frmMemoBase {
public:
    // The composer for `targetSeat` (the board's TargetSeat; -1 = a memo to everybody), centred
    // over the board window `board` when one is given, unless Memo.ini holds the window's box.
    frmMemo(BoardSession& session, std::int16_t targetSeat, const ui::Form* board = nullptr);

    // The addressee of the load: its seat (-1 = everybody) and its name in the memo file name.
    std::int16_t AddresseeSeat = -1;
    std::string AddresseeName;

    // The board's secret mode (0 or 1), kept in the personal settings ([MSEAC ]).
    std::int16_t MemoSecretMode() const override;

private:
    void Form_Load();
    void cmdSend_Click();
    void mnuFuku_Click();
    void mnuRead_Click(int index);
    void mnuSave_Click(int index);

    void SetMemoSecretMode(std::int16_t mode) override;
    // The captions and states of the template menus from the template files.
    void MemoPtnMenuRefresh();
    std::vector<std::string> ChosenNames() const;
    std::vector<std::string> ChosenSeats() const;
    void SetChoice(const std::vector<MemoChoice>& chosen);

    BoardSession& session_;
    const std::int16_t targetSeat_;
    const ui::Form* board_;
    MemoComposerAddressee own_;   // the addressee of the load
};

}  // namespace board
