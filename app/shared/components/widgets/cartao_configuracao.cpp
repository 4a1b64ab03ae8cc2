/*
 * Builds the pieces of a settings card, each returned without a parent, so it belongs to the
 * caller until a layout or parent widget takes it.
 */
#include "app/shared/components/widgets/cartao_configuracao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/theme/app_theme.h"

namespace CartaoConfiguracao {

QCheckBox* opcao(const QString& titulo, int tamanho) {
    auto* caixa = new QCheckBox(titulo);
    caixa->setObjectName(titulo);
    caixa->setFont(AppTheme::current().font(tamanho, QFont::Medium));
    return caixa;
}

QLabel* texto(const QString& conteudo, int tamanho, int peso) {
    auto* label = new QLabel(conteudo);
    label->setWordWrap(true);
    label->setFont(AppTheme::current().font(tamanho, peso));
    return label;
}

QWidget* comDescricao(QAbstractButton* tile, const QString& descricao) {
    auto* bloco = new QWidget;
    auto* coluna = new QVBoxLayout(bloco);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    // The layout makes the tile a child of bloco, so the returned widget deletes it.
    coluna->addWidget(tile, 0, Qt::AlignLeft);
    QLabel* linha = texto(descricao, 13);
    // Read once here, so the tile needs its name before this call: "Som" gives "Som descricao".
    linha->setObjectName(tile->objectName() + QStringLiteral(" descricao"));
    linha->setContentsMargins(28, 0, 0, 0);
    // The filter below sees changes only, so the starting state is copied here.
    linha->setEnabled(tile->isEnabled());
    coluna->addWidget(linha);
    // The explanation follows the tile's enabled state.
    struct Seguidor : QObject {
        QLabel* linha;
        QAbstractButton* tile;
        // Owned by the label, so the follower goes with the one object it writes to.
        Seguidor(QLabel* l, QAbstractButton* t) : QObject(l), linha(l), tile(t) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::EnabledChange) linha->setEnabled(tile->isEnabled());
            // False lets the tile handle the event as well.
            return false;
        }
    };
    tile->installEventFilter(new Seguidor(linha, tile));
    return bloco;
}

QFrame* divisor() {
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    linha->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    return linha;
}

}  // namespace CartaoConfiguracao
