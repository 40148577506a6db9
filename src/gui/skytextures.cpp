/*
 * Fills a dialog with the model's six texture names and, on accept(), hands the six texts back in
 * one call. Browsing in between only changes text in the fields: each button's slot passes its own
 * field to browse(), which asks for a file through getTexFileName(). The model must therefore be
 * valid both at construction and when OK is pressed.
 */
#include "gui/skytextures.h"

#include "ecosystem/render/ecosystemrender.h"
#include "gui/userprompts.h"

namespace gui {

SkyTextures::SkyTextures(QWidget* parent, ecosystem::render::EcosystemRender* model)
    : QDialog(parent), model(model)
{
    setupUi(this);
    QString n, s, e, w, u, d;
    // All six are output parameters of one type, so a swapped pair would compile and show the
    // wrong face.
    model->getSkyTextureFileNames(n, s, e, w, u, d);
    north->setText(n);
    south->setText(s);
    east->setText(e);
    west->setText(w);
    up->setText(u);
    down->setText(d);
    // The slots are virtual, so a click reaches a subclass's override.
    connect(pbNorth, &QPushButton::clicked, this, &SkyTextures::pbNorthClicked);
    connect(pbSouth, &QPushButton::clicked, this, &SkyTextures::pbSouthClicked);
    connect(pbEast, &QPushButton::clicked, this, &SkyTextures::pbEastClicked);
    connect(pbWest, &QPushButton::clicked, this, &SkyTextures::pbWestClicked);
    connect(pbUp, &QPushButton::clicked, this, &SkyTextures::pbUpClicked);
    connect(pbDown, &QPushButton::clicked, this, &SkyTextures::pbDownClicked);
}

SkyTextures::~SkyTextures() = default;

void SkyTextures::accept()
{
    model->reloadSkyTextures(north->text(), south->text(), east->text(), west->text(), up->text(),
                             down->text());
    QDialog::accept();
}

void SkyTextures::reject()
{
    QDialog::reject();
}

QString SkyTextures::getTexFileName(const QString& oldName)
{
    return askOpenFileName(this, tr("Choose a file to open"), oldName, tr("Images (*.png *.xpm *.jpg *.bmp)"));
}

void SkyTextures::browse(QLineEdit* face)
{
    // The current text is the dialog's starting point; an empty answer means cancelled and keeps
    // it.
    const QString name = getTexFileName(face->text());
    if (!name.isEmpty())
        face->setText(name);
}

void SkyTextures::pbNorthClicked()
{
    browse(north);
}

void SkyTextures::pbSouthClicked()
{
    browse(south);
}

void SkyTextures::pbEastClicked()
{
    browse(east);
}

void SkyTextures::pbWestClicked()
{
    browse(west);
}

void SkyTextures::pbUpClicked()
{
    browse(up);
}

void SkyTextures::pbDownClicked()
{
    browse(down);
}

} // namespace gui
