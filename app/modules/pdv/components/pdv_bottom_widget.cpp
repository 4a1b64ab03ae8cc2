/*
 * Keeps the counter's bottom bar in step with the sale. The constructor connects rebuild() to the
 * controller's change signal and also calls it once, so the bar has content before the first
 * change. rebuild() condenses what the bar shows into assinatura_, stops when that is unchanged,
 * and otherwise empties row_ and fills it again with notices or with buttons made by
 * shortcutButton(). conteudo() reads the texts back from the same row, while paintEvent() only
 * paints the optional fade behind it.
 */
#include "app/modules/pdv/components/pdv_bottom_widget.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>

#include "app/app_controller.h"
#include "app/modules/pdv/components/status_alerta_widget.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "app/shared/components/theme/app_theme.h"

PdvBottomWidget::PdvBottomWidget(PdvController* controller, AppController* app, Acoes acoes, Options options,
                                 QWidget* parent)
    : QWidget(parent), controller_(controller), app_(app), acoes_(std::move(acoes)), options_(std::move(options)) {
    setObjectName(QStringLiteral("PdvBottomWidget"));
    auto* outer = new QVBoxLayout(this);
    // Over the grid the bar leaves more room above, where the products fade out.
    outer->setContentsMargins(8, options_.comGradiente ? 15 : 5, 8, 8);
    // Buttons and notices are children of this inner widget, so rebuild() can replace them without
    // touching the outer margins.
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("PDV Bottom Widget"));
    row_ = new QHBoxLayout(content_);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(5);
    outer->addWidget(content_);
    // controller_ is a QPointer: with a null controller nothing is connected, and rebuild()
    // returns at once when it is null or has been destroyed.
    if (controller_) connect(controller_, &ObservableStore::changed, this, &PdvBottomWidget::rebuild);
    rebuild();
}

// Wraps a ButtonWidget in a ShortcutButton, so that the click and the keys lead to one action. An
// empty key list gives a button without keys, as "DESCARTAR" has.
ShortcutButton* PdvBottomWidget::shortcutButton(const QString& text, const QString& key, QList<ShortcutActivator> keys,
                                                std::function<void()> action, bool enabled, bool secondary,
                                                std::optional<int> fontSize) {
    ShortcutButton::Options o;
    o.text = text;
    o.activators = std::move(keys);
    o.debounce = true;
    // A disabled button is one without an action: onPressed stays empty.
    if (enabled) o.onPressed = std::move(action);
    // Asked through a callback because the answer can change while the button lives, without any
    // rebuild. When the screen gave no callback the keys are active.
    o.isActive = [this]() -> std::optional<bool> {
        return options_.atalhosHabilitados ? options_.atalhosHabilitados() : true;
    };
    // The values are captured by copy, so the builder stays valid after this method has returned.
    o.builder = [key, secondary, fontSize](const QString& caption, std::function<void()> pressed) -> QAbstractButton* {
        ButtonWidgetOptions bo;
        bo.key = key;
        bo.fontSize = fontSize;
        // Without a callback the button keeps the default style, even when the secondary one was
        // asked for.
        if (secondary && pressed) bo.style = ButtonDefaultStyle::Secondary;
        auto* button = new ButtonWidget(std::move(pressed), caption, bo);
        // A click must not take the keyboard focus away from the field the operator is typing in.
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(50);
        return button;
    };
    auto* button = new ShortcutButton(std::move(o), content_);
    button->setObjectName(key + QStringLiteral(" shortcut"));
    return button;
}

void PdvBottomWidget::rebuild() {
    if (!controller_) return;
    PdvController& c = *controller_;
    const bool kiosk = c.isAutoatendimento();
    const bool offline = c.servidorOffline() && c.isAtendimento() && !c.venda()->finalizacaoAtendimentos;
    const bool salvar = c.isAtendimento() && !c.venda()->finalizacaoAtendimentos;
    // The closed register wins over payment, so the row cannot hold the payment button and the
    // "Caixa fechado" notice together.
    const bool pagamentoVisivel = c.visibleCaixaAbertoMesasDelivery() && !c.visibleCaixaFechadoNegociacao();
    const bool podePagar = c.podeAvancarPagamentoPdv();
    // Only the kiosk's "DESCARTAR" reads it, and it costs a fingerprint of the whole sale.
    const bool alterada = kiosk && c.venda()->alterada();
    const bool caixaFechado = c.visibleCaixaFechadoNegociacao();
    // Rebuilding only when what the bar shows changed keeps the buttons (and their 400 ms
    // lock) alive across the counter's many other changes.
    const QString assinatura = QStringLiteral("%1%2%3%4%5%6%7%8")
                                   .arg(offline)
                                   .arg(salvar)
                                   .arg(pagamentoVisivel)
                                   .arg(podePagar)
                                   .arg(kiosk)
                                   .arg(alterada)
                                   .arg(caixaFechado)
                                   .arg(static_cast<int>(c.venda()->tipoVenda()));
    // The first seven digits are flags of 0 or 1 and the sale type comes last, so a type of
    // several digits cannot be mistaken for a flag. With only salvar, pagamentoVisivel and
    // podePagar true, the string starts with 0111000. Any new state the bar shows must join the
    // signature, or a change in it alone will not redraw the bar.
    if (assinatura == assinatura_) return;
    assinatura_ = assinatura;

    // takeAt() hands over the layout item only, so the widget and the item are released
    // separately. deleteLater() lets a button finish handling its own click when that click caused
    // the change.
    while (QLayoutItem* item = row_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    if (offline) {
        StatusAlertaWidget::Options o;
        o.icon = AppIcons::cloudPending(16, AppTheme::error());
        o.text = QStringLiteral("Servidor offline");
        o.onTapText = acoes_.mostrarErroServidor;
        o.actionLabel = QStringLiteral("VER PAGAMENTO");
        o.onAction = acoes_.verPagamento;
        o.actionKey = QStringLiteral("BtnVerPagamentoOffline");
        row_->addWidget(new StatusAlertaWidget(std::move(o), content_), 1);
        // offline implies salvar, so without this return the "Salvar" button would appear beside
        // the notice.
        return;
    }
    if (salvar)
        row_->addWidget(shortcutButton(QStringLiteral("Salvar"), QStringLiteral("pdv salvar atendimento button"),
                                       {{Qt::Key_S, Qt::ControlModifier}}, acoes_.salvarAtendimento, true, true),
                        10);
    // The stretch factors share out the width: "Salvar" and the payment button have 10 each, about
    // half the row, while in the kiosk "DESCARTAR" has 5 against 10, about a third.
    if (pagamentoVisivel) {
        if (kiosk)
            row_->addWidget(shortcutButton(QStringLiteral("DESCARTAR"), QStringLiteral("pdv descartar button"), {},
                                           acoes_.descartar, alterada, true),
                            5);
        // The kiosk is tested first, so a delivery there also reads "CONTINUAR".
        const QString texto = kiosk ? QStringLiteral("CONTINUAR")
                              : c.isDelivery() ? QStringLiteral("Confirmar")
                                               : QStringLiteral("Pagamento");
        row_->addWidget(shortcutButton(texto, QStringLiteral("pdv pagamento button"), {{Qt::Key_F9}},
                                       acoes_.avancarPagamento, podePagar, false,
                                       kiosk ? std::optional<int>(24) : std::nullopt),
                        10);
    }
    if (caixaFechado) {
        StatusAlertaWidget::Options o;
        o.icon = AppIcons::lock(16, AppTheme::error());
        o.text = QStringLiteral("Caixa fechado");
        o.actionLabel = QStringLiteral("ABRIR CAIXA");
        o.onAction = acoes_.abrirCaixa;
        o.actionKey = QStringLiteral("BtnAbrirCaixaWidget");
        row_->addWidget(new StatusAlertaWidget(std::move(o), content_), 10);
    }
}

QStringList PdvBottomWidget::conteudo() const {
    QStringList partes;
    for (int i = 0; i < row_->count(); ++i) {
        QWidget* w = row_->itemAt(i)->widget();
        if (!w || w->property("deleting").toBool()) continue;
        if (auto* alerta = qobject_cast<StatusAlertaWidget*>(w)) partes << alerta->text();
        else if (auto* botao = qobject_cast<ShortcutButton*>(w)) partes << botao->buildText();
    }
    return partes;
}

void PdvBottomWidget::paintEvent(QPaintEvent*) {
    if (!options_.comGradiente) return;
    // The page's background, solid over the bar's lower 70 %, fading to clear at its top so
    // the grid shows through.
    QPainter p(this);
    // The gradient runs from the bottom edge upwards: position 0 is the bottom and 1 the top. In a
    // bar 100 pixels high it is solid up to 70 pixels from the bottom, 80 % opaque at 80 and clear
    // at 100.
    QLinearGradient fade(0, height(), 0, 0);
    QColor solid = AppTheme::background();
    QColor mid = solid;
    mid.setAlphaF(0.8);
    QColor clear = solid;
    clear.setAlpha(0);
    fade.setColorAt(0, solid);
    fade.setColorAt(0.7, solid);
    fade.setColorAt(0.8, mid);
    fade.setColorAt(1, clear);
    p.fillRect(rect(), fade);
}
