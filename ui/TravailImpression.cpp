/*
 * Runs a print job through a drawing callback and turns any failure into a reason string. When the
 * printer targets a PDF file, imprime draws into an in-memory QPdfWriter set up from the printer
 * and hands the bytes to ecritFichier; otherwise it draws on the printer directly.
 * imprimeOuSignale shows imprime's reason in a warning box.
 */
#include "TravailImpression.h"

#include "EcritureFichier.h"

#include <QBuffer>
#include <QDir>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrinter>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

bool versFichierPdf(const QPrinter &imprimante)
{
    // A PDF printer with no file name takes the direct path instead.
    return imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty();
}

// Qt's printer writes its PDF straight into the file and tells no write
// error: the document is made here with the printer's settings instead.
std::optional<QString> imprimePdf(const QPrinter &imprimante, const DessinDocument &dessin)
{
    QByteArray octets;
    {
        // The buffer and the writer end with this block, before octets is written out.
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly); // the PDF writer opens nothing itself
        QPdfWriter ecrivain(&tampon);
        ecrivain.setPdfVersion(imprimante.pdfVersion());
        ecrivain.setResolution(imprimante.resolution());
        ecrivain.setPageLayout(imprimante.pageLayout());
        ecrivain.setTitle(imprimante.docName());
        ecrivain.setCreator(imprimante.creator());
        // A failed drawing returns before ecritFichier is called, so no file is touched.
        if (!dessin(ecrivain))
            return u"Le document n'a pas pu être dessiné."_s;
    }
    return ecritFichier(imprimante.outputFileName(), octets);
}

} // namespace

std::optional<QString> imprime(QPrinter &imprimante, const DessinDocument &dessin)
{
    if (versFichierPdf(imprimante))
        return imprimePdf(imprimante, dessin);
    // The state is read after drawing, so it reflects this job.
    if (!dessin(imprimante) || imprimante.printerState() == QPrinter::Error)
        return u"L'imprimante a refusé le travail."_s;
    return std::nullopt;
}

bool imprimeOuSignale(QWidget *fenetre, const QString &titre, QPrinter &imprimante, const DessinDocument &dessin)
{
    const std::optional<QString> raison = imprime(imprimante, dessin);
    if (!raison)
        return true;
    const QString ou = versFichierPdf(imprimante)
        ? u"dans le fichier « %1 »"_s.arg(QDir::toNativeSeparators(imprimante.outputFileName()))
        : u"sur l'imprimante « %1 »"_s.arg(imprimante.printerName());
    QMessageBox::warning(fenetre, titre, u"L'impression %1 n'a pas pu se faire :\n%2"_s.arg(ou, *raison));
    return false;
}

} // namespace ui
