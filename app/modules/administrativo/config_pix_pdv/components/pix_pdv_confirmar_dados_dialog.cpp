/*
 * Builds a read-only summary of the Pix holder and key and waits for the user's answer. The
 * controller's values are first turned into label and value pairs, which then become rows inside a
 * framed box under a warning. The close button and the confirm action both end the same route,
 * with false and true, and the coroutine turns that answer into its result.
 */
#include "app/modules/administrativo/config_pix_pdv/components/pix_pdv_confirmar_dados_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/config_pix_pdv/controllers/pix_pdv_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/string_extension.h"

namespace pix_pdv_confirmar_dados_dialog {

QString documento(const QString& texto) { return StringExtension::formatCpfCnpj(texto); }

}  // namespace pix_pdv_confirmar_dados_dialog

// The controller is read before the co_await and not after it, so the rows are a snapshot: a
// change made to the store while the dialog is open does not show.
QCoro::Task<bool> PixPdvConfirmarDadosDialog::show(QWidget* context, const PixPdvController& controller) {
    using pix_pdv_confirmar_dados_dialog::documento;
    const ContaDigitalConfigStore& c = controller.contaDigitalConfig();
    const bool cnpj = controller.titularCnpj();
    // A CNPJ holder gives five rows, since the responsible person is added as one; a CPF holder
    // gives four, as the name and CPF are already the first two.
    QList<QPair<QString, QString>> linhas{
        {cnpj ? QStringLiteral("Razão social") : QStringLiteral("Nome completo"), cnpj ? c.razaoSocialTitular() : c.nomeTitular()},
        {cnpj ? QStringLiteral("CNPJ") : QStringLiteral("CPF"), documento(cnpj ? c.cnpjTitular() : c.cpfTitular())}};
    if (cnpj) linhas.append({QStringLiteral("Responsável"), c.nomeTitular() + QStringLiteral(" - ") + documento(c.cpfTitular())});
    linhas.append({QStringLiteral("Tipo de chave"), EnumTipoChaveExtension::descricao(c.tipoChave())});
    linhas.append({QStringLiteral("Chave Pix"), c.chavePix()});

    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setSpacing(20);
    auto* cabecalho = new QHBoxLayout;
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::warningRounded(30, QColor(0xb2, 0x6a, 0x00)));
    icone->setFixedSize(52, 52);
    icone->setAlignment(Qt::AlignCenter);
    // A radius of 26 is half of the fixed 52-pixel side, which makes the background a circle.
    icone->setStyleSheet(QStringLiteral("background: #ffecb3; border-radius: 26px;"));
    cabecalho->addWidget(icone, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    auto* confira = new QLabel(QStringLiteral("Confira os dados antes de salvar."));
    confira->setFont(AppTheme::current().font(15, QFont::DemiBold));
    auto* aviso = new QLabel(QStringLiteral("Depois de salvos, o titular e a chave Pix só poderão ser alterados pelo suporte."));
    aviso->setWordWrap(true);
    aviso->setFont(AppTheme::current().font(13));
    textos->addWidget(confira);
    textos->addWidget(aviso);
    cabecalho->addLayout(textos, 1);
    coluna->addLayout(cabecalho);

    auto* caixa = new QFrame;
    caixa->setObjectName(QStringLiteral("PixPdvDadosConfirmados"));
    // The #name selector keeps the border on this frame; a bare rule would also reach the labels
    // and dividers inside it.
    caixa->setStyleSheet(QStringLiteral("#PixPdvDadosConfirmados { border: 1px solid %1; border-radius: 12px; }")
                             .arg(AppTheme::lightGrey().name()));
    auto* grade = new QVBoxLayout(caixa);
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        // Dividers go between rows, so five rows get four and none stands above the first.
        if (i > 0) {
            auto* divisor = new QFrame;
            divisor->setFrameShape(QFrame::HLine);
            divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
            grade->addWidget(divisor);
        }
        auto* linha = new QHBoxLayout;
        auto* rotulo = new QLabel(linhas[i].first);
        rotulo->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
        auto* valor = new QLabel(linhas[i].second);
        // The name is derived from the label, for example "Confirmar CNPJ", so renaming a label
        // also renames the widget that lookups by name find.
        valor->setObjectName(QStringLiteral("Confirmar ") + linhas[i].first);
        valor->setWordWrap(true);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        linha->addWidget(rotulo);
        linha->addWidget(valor, 1);
        grade->addLayout(linha);
    }
    coluna->addWidget(caixa);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("PixPdvConfirmarDadosDialog"));
    // The button handlers hold this guarded pointer, which turns null when the route is destroyed,
    // so a late click does nothing.
    QPointer<DialogRoute> rota(route);
    auto* fechar = new QToolButton;
    fechar->setObjectName(QStringLiteral("Btn fechar confirmar dados"));
    fechar->setToolTip(QStringLiteral("Fechar"));
    fechar->setAutoRaise(true);
    fechar->setIcon(QIcon(AppIcons::close(20, AppTheme::onSurface())));
    QObject::connect(fechar, &QToolButton::clicked, fechar, [rota] { if (rota) rota->closeRoute(false); });
    DefaultDialogOptions options;
    options.title = QStringLiteral("Confirmar dados do Pix");
    options.titleActions = {fechar};
    options.showCancelButton = false;
    // Leaves 80 pixels of the window free and caps the card at 560: a 500-pixel window gives 420,
    // a 1000-pixel one gives 560. Without a context or window the cap itself is used.
    const int largura = context && context->window() ? context->window()->width() - 80 : 560;
    options.width = std::min(560, largura);
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("CONFIRMAR"), QStringLiteral("Btn confirmar dados pix"), [rota] { if (rota) rota->closeRoute(true); })};
    route->setCard(new DefaultDialog(conteudo, options));
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    // A route that ends without an answer counts as false, so nothing but an explicit true
    // confirms.
    co_return resposta && resposta->toBool();
}
