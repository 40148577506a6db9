#ifndef GUI_USERPROMPTS_H
#define GUI_USERPROMPTS_H

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace gui {

// Every file chooser and every modal dialog of the window is run through
// these functions. By default they are the toolkit's own file dialogs and
// QDialog::exec(); a test sets an answerer instead, which gets the question
// and answers it without a modal event loop.

struct FileQuestion
{
    bool save;       // a save dialog, else an open dialog
    QString caption; // already translated
    QString dir;
    QString filter;  // as handed to the dialog, already translated
};

// Returns the chosen name, or an empty string when the user cancelled.
using FileAnswerer = std::function<QString(const FileQuestion& question)>;
// Gets the dialog, ready to be shown; returns what exec() would return
// (QDialog::Accepted or QDialog::Rejected).
using DialogAnswerer = std::function<int(QDialog& dialog)>;

QString askOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
QString askSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
int runDialog(QDialog& dialog);

// An empty function brings the toolkit's dialogs back.
void setFileAnswerer(FileAnswerer answerer);
void setDialogAnswerer(DialogAnswerer answerer);

} // namespace gui

#endif
