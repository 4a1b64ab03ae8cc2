/*
 * Builds one summary card and keeps it in step with its controller: a stacked widget holds a
 * spinner page, an error page and an amounts page, and refresh() picks one of them. The
 * controller's changed signal, a resize and a change of the hidden flag lead to refresh(), which
 * asks the card's options for fresh content only when it reaches the amounts page. Texts are cut
 * to fit when written, and the uncut text stays on the label as a property for the getters. Taps
 * on the error button open the failure, and taps elsewhere run the card's action.
 */
#include "app/modules/dashboard/components/dashboard_card_item.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/dashboard/controllers/dashboard_card_item_controller.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/utils/perform_action.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace dashboard_card_item {

// With an ignored horizontal policy and no minimum width, a long text never widens the card. Plain
// text keeps any markup in a text literal, and mouse events pass through so that a tap on a label
// reaches the card.
QLabel* rotulo(const QString& estilo, Qt::Alignment alinhamento = Qt::AlignLeft) {
    auto* label = new QLabel;
    label->setStyleSheet(estilo);
    label->setAlignment(alinhamento | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Cut with an ellipsis to the label's width.
void escrever(QLabel* label, const QString& texto) {
    label->setToolTip(texto);
    // The label's own text may end in an ellipsis, so the full text is kept here for
    // valorMostrado() and its siblings.
    label->setProperty("texto", texto);
    // The cut uses the width at this moment, which is why a resize has to write the texts again. A
    // label narrower than 40, such as one not laid out yet, is treated as 40 wide.
    label->setText(label->fontMetrics().elidedText(texto, Qt::ElideRight, std::max(label->width(), 40)));
}

}  // namespace dashboard_card_item

DashboardCardItem::DashboardCardItem(std::shared_ptr<DashboardCardItemController> controller, Opcoes opcoes, QWidget* parent)
    : QFrame(parent), controller_(std::move(controller)), opcoes_(std::move(opcoes)) {
    using namespace dashboard_card_item;
    setObjectName(opcoes_.key);
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    // QLabel is a QFrame too, so without the object name in the selector every label inside would
    // take the card's background and rounded corners. The key must therefore be usable as a style
    // sheet id.
    setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 16px; }").arg(opcoes_.key, AppTheme::surface().name()));
    setMinimumHeight(kAlturaMinima);
    // Only a starting value: DashboardCards replaces the width limits when it places the card.
    setMinimumWidth(larguraNatural());

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(20, 12, 20, 12);
    coluna->setSpacing(10);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->setSpacing(8);
    QLabel* titulo = rotulo(QStringLiteral("font-size: 14px; font-weight: 600;"));
    titulo->setText(opcoes_.titulo);
    titulo->setObjectName(opcoes_.key + QStringLiteral(" titulo"));
    cabecalho->addWidget(titulo, 1);
    if (opcoes_.icone) {
        auto* icone = new QLabel;
        icone->setPixmap(*opcoes_.icone);
        icone->setAttribute(Qt::WA_TransparentForMouseEvents);
        cabecalho->addWidget(icone);
    }
    coluna->addLayout(cabecalho);

    // Pages are addressed by position in refresh(): 0 spinner, 1 error, 2 amounts. Adding them in
    // another order would show the wrong one.
    estado_ = new QStackedWidget;
    auto* carregando = new QWidget;
    auto* linhaCarregando = new QHBoxLayout(carregando);
    linhaCarregando->setContentsMargins(0, 0, 0, 0);
    auto* spinner = new CircularProgressIndicator(20, 2.5);
    spinner->setObjectName(opcoes_.key + QStringLiteral(" carregando"));
    linhaCarregando->addWidget(spinner, 0, Qt::AlignLeft | Qt::AlignTop);
    estado_->addWidget(carregando);

    erro_ = new QToolButton;
    erro_->setObjectName(opcoes_.key + QStringLiteral(" erro"));
    erro_->setText(QStringLiteral("Erro ao buscar dados"));
    erro_->setIcon(QIcon(AppIcons::errorOutline(20, AppTheme::error())));
    erro_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    erro_->setAutoRaise(true);
    erro_->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::error().name()));
    // The button takes its own clicks, so a tap on it does not also run the card's action. The
    // message is read at the click, not when the button is built.
    connect(erro_, &QToolButton::clicked, this, [this] {
        ErrorDialog::show(this, AppException(controller_->error()));
    });
    auto* caixaErro = new QWidget;
    auto* linhaErro = new QHBoxLayout(caixaErro);
    linhaErro->setContentsMargins(0, 0, 0, 0);
    linhaErro->addWidget(erro_, 0, Qt::AlignLeft | Qt::AlignTop);
    estado_->addWidget(caixaErro);

    auto* valores = new QWidget;
    valores->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* linhaValores = new QHBoxLayout(valores);
    linhaValores->setContentsMargins(0, 0, 0, 0);
    linhaValores->setSpacing(12);
    // Takes the label pointers by reference and fills the members. Without a second amount,
    // segundoValor_ and segundoSubtitulo_ stay null, and that null is what refresh() and
    // segundoValorMostrado() test.
    const auto bloco = [&](Qt::Alignment alinhamento, QLabel*& valor, QLabel*& subtitulo, const QString& sufixo) {
        auto* caixa = new QVBoxLayout;
        caixa->setSpacing(2);
        valor = rotulo(QStringLiteral("font-size: 16px; font-weight: 600;"), alinhamento);
        valor->setObjectName(opcoes_.key + QStringLiteral(" valor") + sufixo);
        subtitulo = rotulo(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::muted().name()), alinhamento);
        subtitulo->setObjectName(opcoes_.key + QStringLiteral(" subtitulo") + sufixo);
        caixa->addWidget(valor);
        caixa->addWidget(subtitulo);
        linhaValores->addLayout(caixa, 1);
    };
    bloco(Qt::AlignLeft, valor_, subtitulo_, QString());
    if (opcoes_.comSegundoValor) bloco(Qt::AlignRight, segundoValor_, segundoSubtitulo_, QStringLiteral(" 2"));
    estado_->addWidget(valores);
    coluna->addWidget(estado_);
    coluna->addStretch(1);

    connect(controller_.get(), &DashboardCardItemController::changed, this, &DashboardCardItem::refresh);
    // The signal tells only of later changes, so the current state is drawn once here, after all
    // pages and labels exist.
    refresh();
}

void DashboardCardItem::setValoresOcultos(bool ocultos) {
    if (ocultos_ == ocultos) return;
    ocultos_ = ocultos;
    refresh();
}

void DashboardCardItem::refresh() {
    using namespace dashboard_card_item;
    // Loading wins over an error left by an earlier read. Both early returns leave the amount
    // labels as last written, so the getters may still give the previous texts.
    if (controller_->loading()) {
        estado_->setCurrentIndex(0);
        return;
    }
    if (!controller_->error().trimmed().isEmpty()) {
        estado_->setCurrentIndex(1);
        return;
    }
    estado_->setCurrentIndex(2);
    // Must be set in the options: calling an empty function throws. It runs on each refresh that
    // reaches this page, resizes included, so it should stay cheap.
    const Conteudo c = opcoes_.conteudo();
    const auto valor = [this](double v) { return ocultos_ ? QString::fromUtf8(kMascara) : DoubleExtension::money(v); };
    escrever(valor_, valor(c.valor));
    escrever(subtitulo_, c.subtitulo);
    if (segundoValor_) {
        // A card built for two amounts shows zero when the content brings no second one.
        escrever(segundoValor_, valor(c.segundoValor.value_or(0)));
        escrever(segundoSubtitulo_, c.segundoSubtitulo);
    }
}

QString DashboardCardItem::valorMostrado() const { return valor_->property("texto").toString(); }
QString DashboardCardItem::segundoValorMostrado() const {
    return segundoValor_ ? segundoValor_->property("texto").toString() : QString();
}
QString DashboardCardItem::subtituloMostrado() const { return subtitulo_->property("texto").toString(); }

void DashboardCardItem::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    refresh();
}

void DashboardCardItem::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // The release must land inside the card, so a press dragged off it does nothing. A card
    // without an action ignores taps.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && opcoes_.aoTocar)
        performAction(opcoes_.aoTocar);
}
