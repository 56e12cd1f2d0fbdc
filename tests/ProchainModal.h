#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `reponse` on the next modal window that opens, once the event loop
// that shows it is running.
inline void repondAuProchainModal(std::function<void(QWidget *)> reponse)
{
    QTimer::singleShot(0, [reponse] {
        if (QWidget *modal = QApplication::activeModalWidget())
            reponse(modal);
    });
}
