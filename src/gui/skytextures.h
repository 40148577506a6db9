#ifndef GUI_SKYTEXTURES_H
#define GUI_SKYTEXTURES_H

#include "ui_skytextures.h"

#include <QDialog>
#include <QString>

namespace ecosystem {
namespace render {
class EcosystemRender;
}
}

namespace gui {

// Lets the user choose the six images of the sky box, in the order north,
// south, east, west, upper, lower. It opens with the model's six names; each
// can be typed or chosen with its "..." button. OK hands all six to the
// model, which loads and binds them and repaints (also when none changed);
// Cancel changes nothing.
class SkyTextures : public QDialog, protected Ui::SkyTextures
{
    Q_OBJECT

public:
    SkyTextures(QWidget* parent, ecosystem::render::EcosystemRender* model);
    ~SkyTextures() override;

    ecosystem::render::EcosystemRender* model; // not owned

protected slots:
    void accept() override;
    void reject() override;
    virtual void pbNorthClicked();
    virtual void pbSouthClicked();
    virtual void pbEastClicked();
    virtual void pbWestClicked();
    virtual void pbUpClicked();
    virtual void pbDownClicked();

private:
    // An image file chosen in an open dialog that starts at oldName; empty
    // when the user cancelled.
    QString getTexFileName(const QString& oldName);
    // The browse step of one face: a chosen name replaces the text.
    void browse(QLineEdit* face);
};

} // namespace gui

#endif
