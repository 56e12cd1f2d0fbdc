#pragma once

class QString;

// What the single-copy check asks of the file system about ownership, where
// the system has owners: everything else in the check is Qt's and portable.

// Whether something is at `chemin` and belongs to another user. A link is
// judged by its own owner, never by what it points to. Where files have no
// owners the answer is always no: the folder is the user's own anyway.
bool appartientAAutrui(const QString &chemin);

// Whether the folder `chemin` is the user's and no one else may write in it.
bool dossierPrive(const QString &chemin);
