/*
 * Lays out a title, a small handle and three flat buttons that forward their clicks to the
 * callbacks given at construction. The panel knows nothing of the selection itself: its owner has
 * to call refresh whenever the mix of archived and other documents changes, and that call alone
 * decides the look and state of the first button.
 */
#include "app/modules/nota_fiscal_pendente/components/notas_fiscais_selecionadas_opcoes_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/icons/app_icons.h"

namespace {
QToolButton* nota_pendente_botao_opcao(const QString& texto, const QString& key, const QPixmap& icone) {
    auto* botao = new QToolButton;
    // The object name is kept apart from the text because refresh changes the archive button's
    // text, while the name stays valid for lookups.
    botao->setObjectName(key);
    botao->setText(texto);
    botao->setIcon(QIcon(icone));
    botao->setIconSize(QSize(24, 24));
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    botao->setCursor(Qt::PointingHandCursor);
    botao->setAutoRaise(true);
    return botao;
}
const QColor kCinzaOpcao(0x75, 0x75, 0x75);
}  // namespace

NotasFiscaisSelecionadasOpcoesWidget::NotasFiscaisSelecionadasOpcoesWidget(Acoes acoes, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("Itens selecionados"));
    // The selector names this class, so the border and background do not spread to the labels and
    // buttons inside. It matches the class name known to Qt, and renaming the class means changing
    // it here too.
    setStyleSheet(QStringLiteral("NotasFiscaisSelecionadasOpcoesWidget { background: white; border-top: 1px solid #d0d0d0; "
                                 "border-top-left-radius: 12px; border-top-right-radius: 12px; }"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 10, 16, 8);
    coluna->setSpacing(6);
    auto* titulo = new QLabel(QStringLiteral("Itens selecionados"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("font-weight: 600;"));
    coluna->addWidget(titulo);
    auto* alca = new QFrame;
    alca->setFixedSize(40, 4);
    alca->setStyleSheet(QStringLiteral("background: #c0c0c0; border-radius: 2px;"));
    coluna->addWidget(alca, 0, Qt::AlignHCenter);
    auto* linha = new QHBoxLayout;
    arquivar_ = nota_pendente_botao_opcao(QStringLiteral("Arquivar"), QStringLiteral("Arquivar selecionadas"),
                                          AppIcons::folder(24, kCinzaOpcao));
    QToolButton* consultar = nota_pendente_botao_opcao(QStringLiteral("Consultar"), QStringLiteral("Consultar selecionadas"),
                                                       AppIcons::search(24, kCinzaOpcao));
    QToolButton* transmitir = nota_pendente_botao_opcao(QStringLiteral("Transmitir"), QStringLiteral("Transmitir selecionadas"),
                                                        AppIcons::send(24, kCinzaOpcao));
    // Each lambda keeps its own copy of the callback, since acoes ends with the constructor. The
    // callbacks are called without a test, so all three must be set: an empty std::function throws
    // when called.
    connect(arquivar_, &QToolButton::clicked, this, [f = acoes.arquivarDesarquivar] { f(); });
    connect(consultar, &QToolButton::clicked, this, [f = acoes.consultar] { f(); });
    connect(transmitir, &QToolButton::clicked, this, [f = acoes.transmitir] { f(); });
    linha->addWidget(arquivar_);
    linha->addWidget(consultar);
    linha->addWidget(transmitir);
    coluna->addLayout(linha);
}

// Only archived gives an enabled Restaurar, only unarchived an enabled Arquivar. A mixed selection
// shows Arquivar disabled, and an empty one shows Restaurar disabled.
void NotasFiscaisSelecionadasOpcoesWidget::refresh(bool temNaoArquivados, bool temArquivados) {
    arquivar_->setText(temNaoArquivados ? QStringLiteral("Arquivar") : QStringLiteral("Restaurar"));
    arquivar_->setIcon(QIcon(temNaoArquivados ? AppIcons::folder(24, kCinzaOpcao) : AppIcons::history(24, kCinzaOpcao)));
    arquivar_->setEnabled(temNaoArquivados != temArquivados);
}
