/*
 * Builds the widgets that show sync state: an icon that spins while data moves, a coloured card
 * that sets this icon beside its text, a grey card for the number of records still to send, and a
 * dialog that joins the card to two timestamps. Colours, icons and descriptions come from
 * EnumStatusCloudHelper, which keeps a status looking alike in the icon, the card and the dialog.
 * Values are read once, while a widget is being built, and not followed afterwards, so a change of
 * status needs a new widget.
 */
#include "app/modules/administrativo/base_centralizada/components/status_sincronizacao_cloud.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTransform>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/shared/components/buttons/default_container.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace status_sincronizacao_cloud {
namespace {

constexpr int kIcone = 24;

// Decides between a still and a turning icon. Any status left out here gets a still pixmap, and
// `animado()` stays false for it.
bool movendoDados(EnumStatusCloud status) {
    return status == EnumStatusCloud::sincronizandoEnviandoDados || status == EnumStatusCloud::sincronizandoBaixandoDados;
}

// The value label takes the caption as its object name, so rewording a caption also changes the
// name the value is found by. The row has no parent until the caller adds it to a layout.
QWidget* linhaInformacao(const QString& rotulo, const QString& valor) {
    auto* linha = new QWidget;
    auto* column = new QVBoxLayout(linha);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new QLabel(rotulo));
    auto* texto = new QLabel(valor);
    texto->setObjectName(rotulo);
    texto->setFont(AppTheme::current().font(14, QFont::Medium));
    column->addWidget(texto);
    return linha;
}

}  // namespace
}  // namespace status_sincronizacao_cloud

namespace ssc = status_sincronizacao_cloud;

StatusSincronizacaoCloudIcon::StatusSincronizacaoCloudIcon(EnumStatusCloud status, std::optional<QPixmap> customIcon,
                                                           std::optional<QColor> color, QWidget* parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("StatusSincronizacaoCloudIcon"));
    const QColor cor = color.value_or(EnumStatusCloudHelper::getColor(status));
    setFixedSize(ssc::kIcone, ssc::kIcone);
    if (!ssc::movendoDados(status)) {
        // An absent optional selects the status's own icon; a null pixmap passed in would be shown
        // as it is.
        setPixmap(customIcon.value_or(EnumStatusCloudHelper::icone(status)(ssc::kIcone, cor)));
        return;
    }
    const QPixmap base = AppIcons::sync(ssc::kIcone, cor);
    // Gives the label a picture before the first animation step arrives.
    setPixmap(base);
    animation_ = new QVariantAnimation(this);
    animation_->setStartValue(0.0);
    animation_->setEndValue(360.0);
    animation_->setDuration(1500);
    // Loops until the label, its parent, is destroyed. Since 0 and 360 degrees look the same, the
    // restart doesn't show.
    animation_->setLoopCount(-1);
    // Each frame is turned from the untouched `base`, held by value, so the smoothing losses of
    // one step don't carry into the next. Moving the origin to the centre makes the icon turn in
    // place: a 24 by 24 pixmap is translated by 12, rotated, then drawn from -12.
    connect(animation_, &QVariantAnimation::valueChanged, this, [this, base](const QVariant& angulo) {
        QPixmap girado(base.size());
        girado.fill(Qt::transparent);
        QPainter p(&girado);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(base.width() / 2.0, base.height() / 2.0);
        p.rotate(angulo.toDouble());
        p.drawPixmap(-base.width() / 2, -base.height() / 2, base);
        setPixmap(girado);
    });
    animation_->start();
}

// Only `onTap` is moved out of `options`, which is why the other fields can still be read in the
// body.
StatusSincronizacaoCloudCard::StatusSincronizacaoCloudCard(Options options, QWidget* parent)
    : QFrame(parent), onTap_(std::move(options.onTap)) {
    setObjectName(EnumStatusCloudHelper::descricao(options.status));
    if (onTap_) setCursor(Qt::PointingHandCursor);
    const QColor cor = EnumStatusCloudHelper::getColor(options.status);
    auto* conteudo = new QWidget;
    auto* column = new QVBoxLayout(conteudo);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // `mensagemErroCard` works as a switch here: its text isn't displayed, it only suppresses the
    // description.
    if (options.mensagemErroCard.trimmed().isEmpty()) {
        auto* descricao = new QLabel(EnumStatusCloudHelper::descricao(options.status));
        descricao->setObjectName(QStringLiteral("Status descricao"));
        descricao->setFont(AppTheme::current().font(14, QFont::DemiBold));
        descricao->setStyleSheet(QStringLiteral("color: %1;").arg(cor.name()));
        column->addWidget(descricao);
    }
    // Counts the rows shown, not the lines read: "a", a blank line and "b" give "Status linha 1"
    // and "Status linha 2". An absent message splits into one empty string, which is skipped, so
    // no row appears.
    int linhas = 0;
    for (const QString& linha : options.mensagem.value_or(QString()).split(QLatin1Char('\n'))) {
        if (linha.trimmed().isEmpty()) continue;
        auto* texto = new QLabel(linha.trimmed());
        texto->setObjectName(QStringLiteral("Status linha %1").arg(++linhas));
        texto->setWordWrap(true);
        texto->setFont(AppTheme::current().font(12));
        column->addWidget(texto);
    }
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(conteudo, 1);
    // The layout makes `trailing` a child of this row, so the card takes it over from the caller.
    if (options.trailing) rowLayout->addWidget(options.trailing);
    DefaultContainerOptions caixa;
    // A status without a container kind of its own falls back to the neutral box.
    caixa.kind = convertToDefaultContainerEnum(options.status).value_or(EnumBackgroundColorDefaultContainer::neutro);
    // Only `sincronizado` swaps in the check circle; for the others the empty optional lets the
    // icon class choose.
    caixa.leading = new StatusSincronizacaoCloudIcon(
        options.status, options.status == EnumStatusCloud::sincronizado
                            ? std::optional<QPixmap>(AppIcons::checkCircle(ssc::kIcone, cor))
                            : std::nullopt);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new DefaultContainer(row, caixa));
}

// Letting go outside the card cancels the tap. `onTap_` must leave the card alive, because the
// base handler still runs after it.
void StatusSincronizacaoCloudCard::mouseReleaseEvent(QMouseEvent* event) {
    if (onTap_ && rect().contains(event->position().toPoint())) onTap_();
    QFrame::mouseReleaseEvent(event);
}

QString DadosPendentesEnvioCloudCard::texto(int quantidade) {
    // Only 0 and 1 have wording of their own; every other count takes the plural.
    if (quantidade == 0) return QStringLiteral("Nenhum dado pendente para envio");
    if (quantidade == 1) return QStringLiteral("Existe 1 dado pendente para envio");
    return QStringLiteral("Existem %1 dados pendentes para envio").arg(quantidade);
}

DadosPendentesEnvioCloudCard::DadosPendentesEnvioCloudCard(int quantidade, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("DadosPendentesEnvioCloudCard"));
    const QColor cinza(0xFF757575);
    auto* titulo = new QLabel(texto(quantidade));
    titulo->setFont(AppTheme::current().font(12, QFont::DemiBold));
    titulo->setStyleSheet(QStringLiteral("color: %1;").arg(cinza.name()));
    DefaultContainerOptions caixa;
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::infoOutline(20, cinza));
    caixa.leading = icone;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new DefaultContainer(titulo, caixa));
}

// Everything needed from `store` is read before the dialog is awaited, so an open dialog keeps
// showing the state at the moment of the call.
QCoro::Task<> StatusSincronizacaoCloudDialog::show(QWidget* context, const BaseCentralizadaStore& store) {
    const EnumStatusCloud status = store.displayStatusCloud();
    QString titulo = EnumStatusCloudHelper::descricao(status);
    QString detalhe;
    // With "Falha\nSem rede\nTente" the title becomes "Falha" and the detail "Sem rede\nTente". A
    // single line leaves the detail empty, and an error without a message keeps the status
    // description as title.
    if (status == EnumStatusCloud::erro && !store.mensagemErro().isEmpty()) {
        QStringList linhas = store.mensagemErro().split(QLatin1Char('\n'));
        titulo = linhas.takeFirst();
        detalhe = linhas.join(QLatin1Char('\n'));
    }
    auto* conteudo = new QWidget;
    auto* column = new QVBoxLayout(conteudo);
    column->setContentsMargins(0, 0, 0, 0);
    if (status == EnumStatusCloud::erro) {
        // Any non-blank `mensagemErroCard` would do: it keeps the card from repeating the
        // description under the dialog's title.
        column->addWidget(new StatusSincronizacaoCloudCard(
            {.status = EnumStatusCloud::erro, .mensagemErroCard = QStringLiteral("erro"), .mensagem = detalhe}));
        column->addSpacing(10);
    }
    // Guards the formatter from a null date; a check that was never made therefore shows an empty
    // value, while a missing update below shows a dash.
    const auto data = [](const QDateTime& quando) { return quando.isNull() ? QString() : DateTimeExtension::formatted(quando); };
    column->addWidget(ssc::linhaInformacao(QStringLiteral("Última verificação"), data(store.dataUltimaVerificacao())));
    auto* divisor = new QFrame;
    divisor->setFrameShape(QFrame::HLine);
    divisor->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    column->addSpacing(10);
    column->addWidget(divisor);
    column->addSpacing(10);
    column->addWidget(ssc::linhaInformacao(QStringLiteral("Última atualização de dados"),
                                           store.dataUltimaSincronizacao().isNull()
                                               ? QStringLiteral("—")
                                               : data(store.dataUltimaSincronizacao())));
    DefaultDialogOptions frame;
    frame.key = QStringLiteral("StatusSincronizacaoCloudDialog");
    frame.title = titulo;
    frame.showCancelButton = false;
    frame.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("OK"), QStringLiteral("btn ok status"),
                                                                 [] { Navigator::instance().popRoute(); })};
    co_await DialogRoute::showCard(context, new DefaultDialog(conteudo, frame));
}
