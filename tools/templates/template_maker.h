#pragma once
// Workbook templates of our own, made through the workbook layer from a description in the tree.
// A description is UTF-8 text, one instruction a line ('#' starts a comment line):
//   file NAME                          the template's file name
//   sheet NAME                         a new sheet; the lines below fill it
//   text ROW COLUMN TEXT               a text cell (the rest of the line)
//   number ROW COLUMN VALUE            a number cell
//   series ROW COLUMN ROWSTEP COLUMNSTEP FROM TO
//                                      the whole numbers FROM to TO from (ROW, COLUMN) on, each
//                                      ROWSTEP rows and COLUMNSTEP columns after the one before
//   width FIRST LAST CHARACTERS        the width of columns FIRST to LAST
//   repeat COUNT ROWSTEP COLUMNSTEP INSTRUCTION
//                                      the instruction (text, number, series, width or another
//                                      repeat) COUNT times, each copy ROWSTEP rows and COLUMNSTEP
//                                      columns after the one before
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/office/office.h"

namespace templates {

struct CellStep {
    enum class Kind { Text, Number, Width };
    Kind kind = Kind::Text;
    int row = 0, column = 0, lastColumn = 0;
    std::string text;
    double number = 0;
};

struct SheetSpec {
    std::string name;
    std::vector<CellStep> steps;
};

struct WorkbookDescription {
    std::string file;
    std::vector<SheetSpec> sheets;
};

// A description that cannot be read: the message names the line.
class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

WorkbookDescription ParseDescription(std::string_view description);

// Makes the template as an Excel 97 workbook in the folder (Windows form), through the office;
// returns its path. The first sheet is the active one.
std::string MakeTemplate(office::Application& app, const WorkbookDescription& wanted, std::string_view folder);

}  // namespace templates
