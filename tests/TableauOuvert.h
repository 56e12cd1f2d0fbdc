#pragma once

#include "Navigateur.h"
#include "Session.h"
#include "Tableau.h"

#include <QLatin1StringView>
#include <QTest>

// The whole application with its main window shown as at start-up, and the
// window's controls found by name.
struct TableauOuvert {
    Navigateur application;
    Session &session = application.session();
    Tableau *tableau = nullptr;

    void ouvre()
    {
        tableau = &application.tableau();
        tableau->show();
        QVERIFY(QTest::qWaitForWindowExposed(tableau));
    }

    template<typename T> T *controle(const char *nom) const
    {
        T *trouve = tableau->findChild<T *>(QLatin1StringView(nom));
        Q_ASSERT(trouve);
        return trouve;
    }
};
