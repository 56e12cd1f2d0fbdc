#pragma once

#include "Session.h"
#include "Tableau.h"

#include <QLatin1StringView>
#include <QTest>

#include <memory>

// The main window with its session, shown as at start-up, and its controls
// found by name.
struct TableauOuvert {
    Session session;
    std::unique_ptr<Tableau> tableau;

    void ouvre()
    {
        tableau = std::make_unique<Tableau>(session);
        tableau->show();
        QVERIFY(QTest::qWaitForWindowExposed(tableau.get()));
    }

    template<typename T> T *controle(const char *nom) const
    {
        T *trouve = tableau->findChild<T *>(QLatin1StringView(nom));
        Q_ASSERT(trouve);
        return trouve;
    }
};
