#include "Schemas.h"
#include "Session.h"

#include <QSignalSpy>
#include <QTest>

// The session that the windows share: what it holds, what it signals, and the
// requests by which any window reaches the card, a graph or the Mendeleev page.
class TestDemandes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnNoElementInThePhysicalStates()
    {
        Session session;
        QCOMPARE(session.numero(), 0);
        QCOMPARE(session.vue(), ui::Vue(ui::Mode::etatPhysique));
        QCOMPARE(session.choixgraphe(), 0);
    }

    void changesAreSignalledOnceAndUnknownElementsIgnored()
    {
        Session session;
        QSignalSpy numero(&session, &Session::numeroChange);
        QSignalSpy vue(&session, &Session::vueChange);
        QSignalSpy graphe(&session, &Session::choixgrapheChange);
        session.setNumero(26);
        session.setNumero(26);
        session.setNumero(0);
        session.setNumero(104);
        session.setMode(ui::Mode::familles);
        session.setMode(ui::Mode::familles);
        session.setChoixgraphe(3);
        QCOMPARE(numero.size(), 1);
        QCOMPARE(numero.at(0).at(0).toInt(), 26);
        QCOMPARE(session.numero(), 26);
        QCOMPARE(vue.size(), 1);
        QCOMPARE(session.vue(), ui::Vue(ui::Mode::familles));
        QCOMPARE(graphe.size(), 1);
        QCOMPARE(session.choixgraphe(), 3);
    }

    // An exercise's mask changes what the table shows, never what the pupil
    // chose; the shown view is signalled only when it really changes.
    void theMaskHidesFromTheShownViewOnly()
    {
        Session session;
        session.setMode(ui::Mode::familles);
        QSignalSpy choisie(&session, &Session::vueChange);
        QSignalSpy affichee(&session, &Session::vueAfficheeChange);
        session.setMasque({ ui::ecritNumero | ui::ecritSymbole, { ui::Mode::familles } });
        QCOMPARE(session.vue(), ui::Vue(ui::Mode::familles));
        QCOMPARE(session.vueAffichee(), ui::Vue(ui::Mode::aucun, std::nullopt, ui::ecritNumero | ui::ecritSymbole));
        QCOMPARE(affichee.size(), 1);

        // Another mode chosen under the mask shows, still without the names.
        session.setMode(ui::Mode::metaux);
        QCOMPARE(session.vueAffichee(), ui::Vue(ui::Mode::metaux, std::nullopt, ui::ecritNumero | ui::ecritSymbole));
        QCOMPARE(affichee.size(), 2);
        // Between two modes that the mask hides alike, the table does not change.
        session.setMasque({ ui::tousLesEcrits, { ui::Mode::metaux, ui::Mode::familles } });
        QCOMPARE(affichee.size(), 3);
        session.setMode(ui::Mode::familles);
        QCOMPARE(affichee.size(), 3);
        QCOMPARE(choisie.size(), 2);

        session.setMasque({});
        QCOMPARE(session.vueAffichee(), session.vue());
        QCOMPARE(affichee.size(), 4);
    }

    void requestsSetWhatTheyAskForBeforeTheyAreSignalled()
    {
        Session session;
        int numeroALaDemande = 0;
        connect(&session, &Session::carteDemandee, this, [&] { numeroALaDemande = session.numero(); });
        QSignalSpy carte(&session, &Session::carteDemandee);
        session.ouvreCarte(11);
        session.ouvreCarte(0);
        session.ouvreCarte(11); // the same card again is a new request
        QCOMPARE(carte.size(), 2);
        QCOMPARE(numeroALaDemande, 11);

        int choixALaDemande = 0;
        connect(&session, &Session::grapheDemande, this, [&] { choixALaDemande = session.choixgraphe(); });
        session.ouvreGraphe(4);
        QCOMPARE(choixALaDemande, 4);

        QSignalSpy mendeleiev(&session, &Session::mendeleievDemande);
        session.ouvreMendeleiev();
        QCOMPARE(mendeleiev.size(), 1);
    }
};

QTEST_APPLESS_MAIN(TestDemandes)
#include "tst_demandes.moc"
