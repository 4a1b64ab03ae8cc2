/*
 * Lays out the card's content as one centred column of icon, text and controls, and hands it to
 * CenterBox, which supplies the frame around it.
 */
#include "app/modules/backup/components/backup_card_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/theme/app_theme.h"

namespace backup_card_widget {

// The widgets in `controles` may come without a parent: addWidget moves them into the controls
// column, so they are deleted with it.
QWidget* conteudo(const QPixmap& icone, const QString& texto, const QList<QWidget*>& controles) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);
    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(icone);
    iconLabel->setAlignment(Qt::AlignCenter);
    auto* textLabel = new QLabel(texto);
    textLabel->setAlignment(Qt::AlignCenter);
    textLabel->setWordWrap(true);
    textLabel->setFont(AppTheme::current().font(14));
    column->addWidget(iconLabel);
    column->addSpacing(12);
    column->addWidget(textLabel);
    column->addSpacing(20);

    auto* controls = new QWidget;
    controls->setMaximumWidth(480);
    auto* controlsColumn = new QVBoxLayout(controls);
    controlsColumn->setContentsMargins(0, 0, 0, 0);
    controlsColumn->setSpacing(15);
    for (QWidget* controle : controles) controlsColumn->addWidget(controle);
    // The column takes the whole width up to its maximum, centred.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // The large stretch gives the controls nearly all the width until their maximum stops them. In
    // a row 800 wide they get 480, and the two outer stretches share the rest, 160 on each side.
    row->addWidget(controls, 1000);
    row->addStretch(1);
    column->addLayout(row);
    return content;
}

}  // namespace backup_card_widget

BackupCardWidget::BackupCardWidget(const QPixmap& icone, const QString& texto, const QList<QWidget*>& controles,
                                   QWidget* parent)
    : CenterBox(backup_card_widget::conteudo(icone, texto, controles), {.behavior = BoxBehavior::cardDinamico},
                parent) {}
