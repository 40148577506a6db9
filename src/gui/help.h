#ifndef GUI_HELP_H
#define GUI_HELP_H

#include "ui_help.h"

#include <QDialog>

namespace gui {

// The Help window: the user guide in a read-only text browser.
class Help : public QDialog, private Ui::Help
{
    Q_OBJECT

public:
    explicit Help(QWidget* parent);
    ~Help() override;
};

} // namespace gui

#endif
