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

// Runs `reponse` on the next modal window of kind T, waiting for it as long as
// it takes to open (a file dialog reads its folder first).
template<typename T> void repondAuProchain(std::function<void(T *)> reponse)
{
    QTimer::singleShot(10, [reponse] {
        if (auto *modal = qobject_cast<T *>(QApplication::activeModalWidget()))
            reponse(modal);
        else
            repondAuProchain<T>(reponse);
    });
}
