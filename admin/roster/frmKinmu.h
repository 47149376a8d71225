#pragma once
// 勤務形態設定: the 40 duty patterns of Kinmu.tmp. A pattern names the kind of day for the calendar
// and for the timesheet's day memo, gives the regular start, end and hours, the leave hours of a
// morning and an afternoon half day, and a time chart of up to 100 segments. The patterns are read
// when the window opens and edited in memory; 保存 writes all 40. A read that did not complete
// refuses 保存 until 取消 has read the file whole, so a failed read never writes blank patterns
// over the server's.
#include <array>
#include <string>
#include <vector>

#include "admin/AdminSession.h"
#include "admin/roster/DutyPatternFile.h"
#include "admin/roster/DutyPatterns.h"
#include "platform/ui/ui.h"
#include "shared/records/roster.h"

namespace admin {

class frmKinmu : public ui::Form {
public:
    explicit frmKinmu(AdminSession& session);

    ui::Label lblHead{this, "lblHead"};
    ui::Frame Frame1{this, "Frame1"};                              // 1.登録する項目を指定
    ui::ComboBox lstNo{&Frame1, "lstNo"};                          // the pattern chooser
    ui::CommandButton cmdCopy{&Frame1, "cmdCopy"};                 // データコピー
    ui::CommandButton cmdDDel{&Frame1, "cmdDDel"};                 // データクリア
    ui::Frame Frame2{this, "Frame2"};                              // 2.勤務表の使用形態を指定
    ui::ControlArray<ui::Label> lblUse{&Frame2, "lblUse"};
    ui::ControlArray<ui::TextBox> txtUse1{&Frame2, "txtUse1"};     // calendar key, memo key
    ui::Frame Frame3{this, "Frame3"};                              // 3.基本形態を指定
    ui::ControlArray<ui::Label> lblBase{&Frame3, "lblBase"};
    ui::TextBox TEIST{&Frame3, "TEIST"};                           // start of work, hhmm
    ui::TextBox TEIED{&Frame3, "TEIED"};                           // end of work, hhmm
    ui::TextBox TEIJI{&Frame3, "TEIJI"};                           // regular hours
    ui::ControlArray<ui::TextBox> HANKU{&Frame3, "HANKU"};         // AM / PM half-day leave hours
    ui::Frame Frame4{this, "Frame4"};                              // 4.勤務形態を指定
    ui::Label lblKin{&Frame4, "lblKin"};
    ui::ControlArray<ui::TextBox> txtKin{&Frame4, "txtKin"};       // segment start, end, minutes
    ui::CommandButton cmdAdd{&Frame4, "cmdAdd"};                   // 追加
    ui::CommandButton cmdDel{&Frame4, "cmdDel"};                   // 削除
    ui::ControlArray<ui::OptionButton> chkAdd{&Frame4, "chkAdd"};  // 30分単位, 15分単位
    ui::ListBox lstKin{&Frame4, "lstKin"};                         // the segments, sorted
    ui::Frame Frame5{this, "Frame5"};                              // 注意事項
    ui::ControlArray<ui::Label> lblNote{&Frame5, "lblNote"};
    ui::CommandButton cmdExcel{this, "cmdExcel"};                  // Excel出力
    ui::CommandButton cmdSiyou{this, "cmdSiyou"};                  // 使用者タイプ設定
    ui::CommandButton cmdSave{this, "cmdSave"};                    // 保存
    ui::CommandButton cmdCancel{this, "cmdCancel"};                // 取消
    ui::CommandButton cmdEnd{this, "cmdEnd"};                      // 終了
    ui::CommandButton cmdHelp{this, "cmdHelp"};                    // ？

    // The 40 patterns in memory, by pattern number (1 to 40).
    const records::KinmuRecord& Pattern(int patternNo) const { return patterns_[static_cast<std::size_t>(patternNo - 1)]; }
    // The pattern whose controls are shown (0: none).
    int ShownPattern() const { return shown_; }

private:
    void Form_Load();
    // Reads the 40 patterns; a failed read keeps what was read, reports it and refuses 保存.
    void ReadPatterns();
    void FillPatternChooser();
    void ShowDutyPattern(int patternNo);
    // Stores the controls into the pattern; false (with a message) when a base value does not fit
    // its field.
    [[nodiscard]] bool StoreDutyPattern(int patternNo);
    // Chooses pattern `patternNo` in the chooser without storing anything.
    void SelectPattern(int patternNo);
    std::vector<std::string> PatternEntries() const;
    void lstNo_Click();
    void txtUse1_Change();
    void cmdAdd_Click();
    void cmdDel_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDDel_Click();
    void cmdCopy_Click();
    // Excel出力: after a question, the workbook of the patterns in memory, when the template is there.
    void cmdExcel_Click();

    records::KinmuRecord& EditedPattern(int patternNo) { return patterns_[static_cast<std::size_t>(patternNo - 1)]; }

    PatternList patterns_{};
    int shown_ = 0;
    bool suppress_ = false;
    AdminSession& session_;
};

}  // namespace admin
