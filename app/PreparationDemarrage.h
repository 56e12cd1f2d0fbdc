#pragma once

#include <thread>

// What the start needs and can make without a display, made on a second
// processor core while Qt connects to the display: fontconfig's configuration
// and list of fonts, which the first font then finds ready, and the element
// records. It must be waited for before the first font is asked for, so that
// Qt's font database reads the configuration made here. Made before
// QApplication, it puts the environment's locale in place first, as
// QApplication would.
class PreparationDemarrage
{
public:
    PreparationDemarrage();
    ~PreparationDemarrage();
    PreparationDemarrage(const PreparationDemarrage &) = delete;
    PreparationDemarrage &operator=(const PreparationDemarrage &) = delete;

    void attends();

private:
    std::thread m_travail;
};
