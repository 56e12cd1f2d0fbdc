#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

// Answers the print dialog about to open as a pupil printing to a PDF file
// does, and then the message box that may follow, keeping its text.
inline void imprimeraDansLeFichier(const QString &fichier, QString &message)
{
    QTimer::singleShot(0, [fichier, &message] {
        auto *dialogue = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialogue)
            return;
        dialogue->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialogue->printer()->setOutputFileName(fichier);
        QTimer::singleShot(0, [&message] {
            if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                message = boite->text();
                boite->accept();
            }
        });
        // As "Imprimer" does, without reading the file name back from the dialog's fields.
        dialogue->done(QDialog::Accepted);
    });
}
