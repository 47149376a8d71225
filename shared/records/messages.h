#pragma once
// Messages that several programs show for record-file failures.
#include <string_view>

#include "platform/core/msgbox.h"
#include "platform/os/errors.h"

namespace records {

// The failed-write message shared by every program: a write the user asked for failed and is
// dropped. Title "オープンエラー" for error 70, "書き込みロック中" for error 75, the error's own
// text otherwise; the prompt gives the error number and asks to try again later; critical icon.
core::MessageBoxRequest WriteFailureRequest(int number, std::string_view description);
void ShowWriteFailure(int number, std::string_view description);
void ShowWriteFailure(const os::IoError& error);

}  // namespace records
