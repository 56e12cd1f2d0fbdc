#include "PreparationDemarrage.h"

#include "Elements.h"

#include <fontconfig/fontconfig.h>

#include <clocale>

namespace {

// The desktop's configuration, with the user's own, and one rule more: Type 1
// fonts are left out. Nothing here writes with them, the desktops' own text
// libraries gave them up long ago, and where they are installed (with the
// PostScript interpreter) they double fonts that exist in OpenType too; left
// in, they make every font that Qt sets up compare itself with twice as many.
constexpr char sansType1[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="fontformat"><string>Type 1</string></patelt></pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

void prepareFontconfig()
{
    FcConfig *configuration = FcInitLoadConfig();
    if (!configuration)
        return; // Qt will say why when it loads it itself
    FcConfigParseAndLoadFromMemory(configuration, reinterpret_cast<const FcChar8 *>(sansType1), FcTrue);
    // Made current, it serves the whole run: it is never destroyed.
    if (FcConfigBuildFonts(configuration))
        FcConfigSetCurrent(configuration);
    else
        FcConfigDestroy(configuration);
}

std::thread demarre()
{
    // fontconfig reads the decimal numbers of its files in the current
    // locale, and QApplication puts the environment's locale in place while
    // the thread may be reading them (a French one reads "0.5" as 0 then):
    // in place before, it no longer changes under the reader.
    std::setlocale(LC_ALL, "");
    return std::thread([] {
        prepareFontconfig();
        Elements::table();
    });
}

} // namespace

PreparationDemarrage::PreparationDemarrage()
    : m_travail(demarre())
{ }

PreparationDemarrage::~PreparationDemarrage()
{
    attends();
}

void PreparationDemarrage::attends()
{
    if (m_travail.joinable())
        m_travail.join();
}
