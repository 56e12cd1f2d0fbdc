#include "FichierOrdinaire.h"

#include "Proprietaire.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ui {

// The context of the reasons below.
class FichierOrdinaire
{
    Q_DECLARE_TR_FUNCTIONS(ui::FichierOrdinaire)
};

namespace {

// The system itself gives up after as many: a longer chain is a loop.
constexpr int liensMaximum = 40;

} // namespace

std::optional<QString> refusDuChemin(const QString &chemin)
{
    QFileInfo info(chemin);
    for (int liens = 0; info.isSymbolicLink(); ++liens) {
        if (liens == liensMaximum)
            return FichierOrdinaire::tr("Ce nom est un lien qui ne mène à aucun fichier.");
        if (appartientAAutrui(info.filePath()))
            return FichierOrdinaire::tr("Ce nom est un lien que vous n'avez pas créé.");
        info.setFile(info.symLinkTarget()); // absolute, whatever the link says
    }
    if (info.isDir())
        return FichierOrdinaire::tr("Ce nom est celui d'un dossier.");
    if (info.exists() && !info.isFile())
        return FichierOrdinaire::tr("Ce nom n'est pas celui d'un fichier ordinaire (un périphérique ou un tube).");
    return std::nullopt;
}

} // namespace ui
