#ifndef GUI_ABOUT_H
#define GUI_ABOUT_H

#include "ui_about.h"

#include <QDialog>

namespace gui {

// The About window: the program's name, version and what it is for.
class About : public QDialog, private Ui::About
{
    Q_OBJECT

public:
    explicit About(QWidget* parent);
    ~About() override;
};

} // namespace gui

#endif
