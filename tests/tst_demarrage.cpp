#include "Polices.h"
#include "PreparationDemarrage.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <fontconfig/fontconfig.h>

#include <clocale>

// The start prepares fontconfig on another core, with one rule of its own;
// the fonts the program writes with must come through unchanged.
class TestDemarrage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QApplication sets the locale too, but only once the fonts are being
    // read: the reading must not see the locale change under it.
    void theEnvironmentsLocaleIsInPlaceBeforeTheFontsAreRead()
    {
        const QByteArray avant = std::setlocale(LC_ALL, nullptr);
        const bool defini = qEnvironmentVariableIsSet("LC_ALL");
        const QByteArray environnement = qgetenv("LC_ALL");
        qputenv("LC_ALL", "C.UTF-8");
        std::setlocale(LC_ALL, "C");
        {
            PreparationDemarrage preparation;
            QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), "C.UTF-8");
        }
        if (defini)
            qputenv("LC_ALL", environnement);
        else
            qunsetenv("LC_ALL");
        std::setlocale(LC_ALL, avant.constData());
    }

    void preparedFontsLeaveOutType1AndKeepTheProgramsFaces()
    {
        PreparationDemarrage preparation;
        preparation.attends();

        FcPattern *tous = FcPatternCreate();
        FcObjectSet *proprietes = FcObjectSetBuild(FC_FONTFORMAT, FC_FILE, nullptr);
        FcFontSet *polices = FcFontList(nullptr, tous, proprietes);
        QVERIFY(polices && polices->nfont > 0);
        for (int i = 0; i < polices->nfont; ++i) {
            FcChar8 *format = nullptr;
            FcChar8 *fichier = nullptr;
            FcPatternGetString(polices->fonts[i], FC_FONTFORMAT, 0, &format);
            FcPatternGetString(polices->fonts[i], FC_FILE, 0, &fichier);
            QVERIFY2(!format || qstrcmp(reinterpret_cast<const char *>(format), "Type 1") != 0,
                reinterpret_cast<const char *>(fichier));
        }
        FcFontSetDestroy(polices);
        FcObjectSetDestroy(proprietes);
        FcPatternDestroy(tous);

        const QStringList familles = QFontDatabase::families();
        QVERIFY(familles.contains(u"Liberation Sans"_qs));
        QVERIFY(familles.contains(u"Liberation Serif"_qs));
        QCOMPARE(QFontInfo(ui::police(ui::Face::Arial, 12, true)).family(), u"Liberation Sans"_qs);
        QCOMPARE(QFontInfo(ui::police(ui::Face::MSSerif, 6)).family(), u"Liberation Serif"_qs);
    }
};

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
