#pragma once

#include <QFont>
#include <QString>

#include "app/shared/components/dialogs/default_dialog.h"

class QLabel;
class QVBoxLayout;
class QWidget;

// What both tax-data dialogs share: the service's mark 64 high above centred texts, in a card
// 800 wide where the window has the room, with "Cancelar" under the content.
namespace DorvakDialogFrame {

// The content's column, the mark already on top.
QVBoxLayout* coluna(QWidget* conteudo);
// A centred, wrapped text of the dialog (rich text where it has markup).
QLabel* texto(const QString& conteudo, int tamanho = 15, int peso = QFont::Normal);
DefaultDialogOptions opcoes(const QWidget* context, const QString& key);

}  // namespace DorvakDialogFrame
