#include "app/modules/dorvak/components/dorvak_dialog_frame.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

namespace DorvakDialogFrame {

QVBoxLayout* coluna(QWidget* conteudo) {
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setSpacing(12);
    auto* marca = new QLabel;
    marca->setPixmap(AppIcons::fenmar(64));
    coluna->addWidget(marca, 0, Qt::AlignHCenter);
    return coluna;
}

QLabel* texto(const QString& conteudo, int tamanho, int peso) {
    auto* label = new QLabel(conteudo);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    label->setFont(AppTheme::current().font(tamanho, peso));
    return label;
}

DefaultDialogOptions opcoes(const QWidget* context, const QString& key) {
    DefaultDialogOptions options;
    options.key = key;
    // 800 wide where the window has the room, else as wide as it lets a card be beside the
    // barrier's margins of 40 on each side: a wider card widens the window past the screen.
    const QWidget* janela = context ? context->window() : nullptr;
    options.width = janela ? std::min(800, janela->width() - 2 * 40) : 800;
    options.textCancelButton = QStringLiteral("Cancelar");
    return options;
}

}  // namespace DorvakDialogFrame
