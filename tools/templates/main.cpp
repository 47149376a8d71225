// ombrel-templates: makes the workbook templates from their descriptions through the office.
//   ombrel-templates FOLDER DESCRIPTION...
// A tool of the repository, run by the demo and the tests, not at every build.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/office/office.h"
#include "platform/os/paths.h"
#include "tools/templates/template_maker.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ombrel-templates FOLDER DESCRIPTION...\n");
        return 2;
    }
    try {
        std::vector<templates::WorkbookDescription> descriptions;
        for (int i = 2; i < argc; ++i) {
            std::ifstream in(argv[i], std::ios::binary);
            if (!in) throw std::runtime_error(std::string("cannot read ") + argv[i]);
            std::ostringstream text;
            text << in.rdbuf();
            try {
                descriptions.push_back(templates::ParseDescription(text.str()));
            } catch (const templates::DescriptionError& e) {
                throw std::runtime_error(std::string(argv[i]) + ": " + e.what());
            }
        }
        office::Application app = office::StartNew();
        std::string folder = os::NativeToWindows(argv[1]);
        for (const templates::WorkbookDescription& wanted : descriptions) std::printf("%s\n", templates::MakeTemplate(app, wanted, folder).c_str());
        app.Quit();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ombrel-templates: %s\n", e.what());
        return 1;
    }
}
