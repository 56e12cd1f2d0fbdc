#include "Elements.h"
#include "Formule.h"
#include "Periodictable.h"

#include <QFile>
#include <QHash>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

// The molar masses of the formulas the lessons use, worked out by the
// calculator and by an independent implementation, Debian's
// python3-periodictable. Any difference beyond the tolerance must stand in the
// table of deliberate differences with its reason; an entry that no longer
// differs fails too, so that the table says what the calculator really does.

namespace {

// A tenth of a teacher's one decimal would already show a wrong mass.
constexpr double tolerance = 0.05; // g/mol

struct EcartVoulu {
    const char16_t *formule;
    const char *raison;
};

constexpr EcartVoulu ecartsVoulus[] = {
    { u"TcO4-",
        "technetium has no standard atomic weight: the calculator takes 97, the mass number of its longest-lived "
        "isotope, where periodictable takes 98" },
};

// A formula as typed, and the same substance in periodictable's syntax.
struct Ligne {
    QString tapee;
    QString pourReference;
};

QList<Ligne> litTable(QString &erreur)
{
    QFile fichier(QStringLiteral(TABLE_FORMULES));
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text)) {
        erreur = fichier.fileName() + u": "_s + fichier.errorString();
        return {};
    }
    QList<Ligne> lignes;
    for (const QString &texte : QString::fromUtf8(fichier.readAll()).split(u'\n')) {
        if (texte.trimmed().isEmpty() || texte.startsWith(u'#'))
            continue;
        const QStringList colonnes = texte.split(u" | "_s);
        lignes.append({ colonnes.at(0), colonnes.size() > 1 ? colonnes.at(1) : colonnes.at(0) });
    }
    return lignes;
}

} // namespace

class TestMassesMolaires : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString erreur;
        m_lignes = litTable(erreur);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        QStringList formules;
        for (const Ligne &ligne : m_lignes)
            formules.append(ligne.pourReference);
        m_masses = periodictable::masses(formules, erreur);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    }

    void everyDeliberateDifferenceIsInTheTable()
    {
        for (const EcartVoulu &ecart : ecartsVoulus) {
            const bool present = std::any_of(
                m_lignes.begin(), m_lignes.end(), [&](const Ligne &ligne) { return ligne.tapee == ecart.formule; });
            QVERIFY2(present, qPrintable(QString::fromUtf16(ecart.formule)));
        }
    }

    void formulasOfTheLessonsWeighWhatTheReferenceSays_data()
    {
        QTest::addColumn<QString>("formule");
        QTest::addColumn<double>("reference");
        QTest::addColumn<QString>("raison");

        QHash<QString, QString> raisons;
        for (const EcartVoulu &ecart : ecartsVoulus)
            raisons.insert(QString::fromUtf16(ecart.formule), QString::fromUtf8(ecart.raison));
        for (qsizetype i = 0; i < m_lignes.size(); ++i) {
            const QString &formule = m_lignes[i].tapee;
            QTest::newRow(qPrintable(formule)) << formule << m_masses[i] << raisons.value(formule);
        }
    }

    void formulasOfTheLessonsWeighWhatTheReferenceSays()
    {
        QFETCH(QString, formule);
        QFETCH(double, reference);
        QFETCH(QString, raison);

        const Formule f = analyseFormule(formule, Elements::table());
        QVERIFY2(f.valide(), qPrintable(f.erreur->message));
        const double ecart = std::abs(f.masseMolaire - reference);
        const QString valeurs
            = u"calculator %1, periodictable %2"_s.arg(f.masseMolaire, 0, 'f', 4).arg(reference, 0, 'f', 4);
        if (raison.isEmpty())
            QVERIFY2(ecart <= tolerance, qPrintable(valeurs));
        else
            QVERIFY2(ecart > tolerance, qPrintable(u"listed as a deliberate difference, yet "_s + valeurs));
    }

private:
    QList<Ligne> m_lignes;
    QList<double> m_masses;
};

QTEST_GUILESS_MAIN(TestMassesMolaires)
#include "tst_masses_molaires.moc"
