/*
 * Sends each question to the answerer if one is set, else to the Qt dialog. The answerers live for
 * the whole program and are shared by all callers.
 */
#include "gui/userprompts.h"

#include <QDialog>
#include <QFileDialog>

namespace gui {

namespace {

FileAnswerer& fileAnswerer()
{
    // Built on first use, so it exists however early a setter is called.
    static FileAnswerer answerer;
    return answerer;
}

DialogAnswerer& dialogAnswerer()
{
    static DialogAnswerer answerer;
    return answerer;
}

} // namespace

QString askOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    // Bound by reference, not copied, so an answerer must not replace itself while it runs.
    if (const FileAnswerer& answer = fileAnswerer())
        return answer(FileQuestion{false, caption, dir, filter});
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (const FileAnswerer& answer = fileAnswerer())
        return answer(FileQuestion{true, caption, dir, filter});
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

int runDialog(QDialog& dialog)
{
    if (const DialogAnswerer& answer = dialogAnswerer())
        return answer(dialog);
    return dialog.exec();
}

void setFileAnswerer(FileAnswerer answerer)
{
    fileAnswerer() = std::move(answerer);
}

void setDialogAnswerer(DialogAnswerer answerer)
{
    dialogAnswerer() = std::move(answerer);
}

} // namespace gui
