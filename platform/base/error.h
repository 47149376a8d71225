#pragma once
// The common base of the errors our layers raise on purpose.
#include <stdexcept>
#include <string>

namespace ombrel {

// A failure the layers report to the programs as an error: a file that cannot be read or written
// (os::IoError), a property value a control cannot take (ui::InvalidPropertyValue), a failed office
// step (office::Error), a number that does not fit its type (text::OverflowError). The programs
// catch this base where a procedure "passes errors over", or one of the errors above; they never
// catch std::exception, so that a programming error (an index out of range, a record of the wrong
// length) reaches the run-time error box instead of reading as a failed read or write.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ombrel
