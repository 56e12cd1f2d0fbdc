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
        QCOMPARE(session.mode(), int(ui::modeEtatPhysique));
        QCOMPARE(session.choixgraphe(), 0);
    }

    void changesAreSignalledOnceAndUnknownElementsIgnored()
    {
        Session session;
        QSignalSpy numero(&session, &Session::numeroChange);
        QSignalSpy mode(&session, &Session::modeChange);
        QSignalSpy graphe(&session, &Session::choixgrapheChange);
        session.setNumero(26);
        session.setNumero(26);
        session.setNumero(0);
        session.setNumero(104);
        session.setMode(ui::modeFamilles);
        session.setMode(ui::modeFamilles);
        session.setChoixgraphe(3);
        QCOMPARE(numero.size(), 1);
        QCOMPARE(numero.at(0).at(0).toInt(), 26);
        QCOMPARE(session.numero(), 26);
        QCOMPARE(mode.size(), 1);
        QCOMPARE(mode.at(0).at(0).toInt(), int(ui::modeFamilles));
        QCOMPARE(graphe.size(), 1);
        QCOMPARE(session.choixgraphe(), 3);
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
