#include "app/shared/components/dialogs/informar_quantidade_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/plugins/beep_plugin.h"
#include "app/shared/plugins/plugin_manager.h"
#include "pkg_utils/exceptions/valor_maximo_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace informar_quantidade_dialog {

constexpr qint64 kMaximoDigitos = 999999999999LL;

// The keypad: 1 to 9, "00", "0" and erase, on screen and from the physical keyboard. It keeps
// the focus, so Enter reaches it only while no action button holds the focus.
class Keypad : public QWidget {
public:
    std::function<void(const std::optional<QString>&)> onKey;
    std::function<void()> onEnter;

    explicit Keypad(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("NumericKeyboard"));
        setFocusPolicy(Qt::StrongFocus);
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(8);
        const QStringList keys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "00", "0"};
        for (int i = 0; i <= keys.size(); ++i) {
            auto* button = new QToolButton(this);
            button->setFocusPolicy(Qt::NoFocus);
            button->setMinimumSize(80, 52);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            button->setCursor(Qt::PointingHandCursor);
            button->setStyleSheet(QStringLiteral(
                "QToolButton { background: #f1f3f5; border: none; border-radius: 10px; "
                "font-size: 22px; font-weight: 600; color: #1f2328; }"
                "QToolButton:pressed { background: #dde1e6; }"));
            if (i < keys.size()) {
                const QString key = keys[i];
                button->setText(key);
                button->setObjectName(QStringLiteral("Tecla ") + key);
                QObject::connect(button, &QToolButton::clicked, this, [this, key] { onKey(key); });
            } else {
                button->setObjectName(QStringLiteral("Tecla apagar"));
                button->setIcon(QIcon(AppIcons::backspace(26, AppTheme::onSurface())));
                button->setIconSize(QSize(26, 26));
                QObject::connect(button, &QToolButton::clicked, this, [this] { onKey(std::nullopt); });
            }
            grid->addWidget(button, i / 3, i % 3);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            onKey(QString(QChar('0' + (key - Qt::Key_0))));
        } else if (key == Qt::Key_Backspace) {
            onKey(std::nullopt);
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onEnter();
        } else {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
    }
};

QToolButton* stepper(const QString& key, const QString& tooltip, const QPixmap& icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(key);
    button->setToolTip(tooltip);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(28, 28));
    button->setFixedSize(48, 48);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 24px; background: #eef0f3; }"
                                         "QToolButton:pressed { background: #dde1e6; }"
                                         "QToolButton:disabled { background: #f6f7f8; }"));
    return button;
}

// The plain confirmation of a large quantity, used until the sales counter installs its own.
std::optional<double> confirmarQuantidadePadrao(QWidget* context, int casasDecimais, double quantidade) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(DialogTexts::message(QStringLiteral("Confirme a quantidade do item"), false, content));
    auto* label = new QLabel(QStringLiteral("* Quantidade do item"), content);
    label->setProperty("role", QStringLiteral("small"));
    column->addWidget(label);
    auto* field = new QLineEdit(DoubleExtension::numberFormat(quantidade, casasDecimais), content);
    field->setObjectName(QStringLiteral("TextForm Qtd Item"));
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), field));
    column->addWidget(field);
    auto* required = new QLabel(QStringLiteral("Campo obrigatório"), content);
    required->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::error().name()));
    required->hide();
    column->addWidget(required);

    DialogRoute route(context);
    route.setObjectName(QStringLiteral("ConfirmarQuantidadeDialog"));
    QPointer<DialogRoute> self(&route);
    DefaultDialogOptions options;
    options.width = 360;
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"), [self, field, required] {
            if (!self) return;
            if (field->text().isEmpty()) {
                required->show();
                return;
            }
            self->closeRoute(StringExtension::convertToDouble(field->text()));
        })};
    // A scanner's Enter must not confirm a quantity the operator has not looked at.
    options.onKey = [](QKeyEvent* event) {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter) PluginManager::getInstance().beep.beepError();
        return enter;
    };
    route.setCard(new DefaultDialog(content, options));
    field->setFocus();
    const std::optional<QVariant> answer = route.openRoute();
    if (!answer || !answer->canConvert<double>()) return std::nullopt;
    return answer->toDouble();
}

InformarQuantidadeDialog::ConfirmarQuantidade& confirmarQuantidade() {
    static InformarQuantidadeDialog::ConfirmarQuantidade confirmar = confirmarQuantidadePadrao;
    return confirmar;
}

}  // namespace informar_quantidade_dialog

void InformarQuantidadeDialog::setConfirmarQuantidade(ConfirmarQuantidade confirmar) {
    informar_quantidade_dialog::confirmarQuantidade() =
        confirmar ? std::move(confirmar) : informar_quantidade_dialog::confirmarQuantidadePadrao;
}

std::optional<double> InformarQuantidadeDialog::show(QWidget* context, int casasDecimaisUnidade,
                                                     double quantidadeInicial, double quantidadeMinima,
                                                     InformarQuantidadeOptions options) {
    InformarQuantidadeDialog dialog(context, casasDecimaisUnidade, quantidadeInicial, quantidadeMinima,
                                    std::move(options));
    const std::optional<QVariant> answer = dialog.openRoute();
    if (!answer || answer->typeId() != QMetaType::Double) return std::nullopt;
    return answer->toDouble();
}

InformarQuantidadeDialog::InformarQuantidadeDialog(QWidget* context, int casasDecimaisUnidade,
                                                   double quantidadeInicial, double quantidadeMinima,
                                                   InformarQuantidadeOptions options)
    : DialogRoute(context),
      casasDecimais_(casasDecimaisUnidade),
      minima_(quantidadeMinima),
      options_(std::move(options)),
      quantidade_(quantidadeInicial),
      confirm_(DialogAction::textButton(
          (options_.confirmText.isNull() ? QStringLiteral("CONFIRMAR") : options_.confirmText).toUpper(),
          QStringLiteral("Btn Confirmar"), [this] {
              if (debounced(lastConfirm_)) save();
          })) {
    using namespace informar_quantidade_dialog;
    setObjectName(QStringLiteral("InformarQuantidadeDialog"));
    auto* content = new QWidget;
    content->setFixedWidth(302);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (options_.child) {
        options_.child->setParent(content);
        column->addWidget(options_.child);
        column->addSpacing(15);
    }
    auto* caption = new QLabel(QStringLiteral("Quantidade"), content);
    caption->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::muted().name()));
    column->addWidget(caption, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    remove_ = stepper(QStringLiteral("Btn remove"), QStringLiteral("Diminuir quantidade"),
                      AppIcons::remove(28, AppTheme::onSurface()), content);
    add_ = stepper(QStringLiteral("Btn add"), QStringLiteral("Aumentar quantidade"),
                   AppIcons::add(28, AppTheme::onSurface()), content);
    valor_ = new QLabel(content);
    valor_->setObjectName(QStringLiteral("Quantidade"));
    valor_->setAlignment(Qt::AlignCenter);
    valor_->setFixedWidth(150);
    valor_->setStyleSheet(QStringLiteral("font-size: 25px; font-weight: 700;"));
    row->addStretch(1);
    row->addWidget(remove_);
    row->addWidget(valor_);
    row->addWidget(add_);
    row->addStretch(1);
    column->addLayout(row);
    column->addSpacing(15);
    auto* keypad = new Keypad(content);
    keypad->onKey = [this](const std::optional<QString>& key) { setQuantidade(key); };
    keypad->onEnter = [this] {
        if (confirm_.button() && confirm_.button()->isEnabled() && debounced(lastConfirm_)) save();
    };
    column->addWidget(keypad);

    connect(remove_, &QToolButton::clicked, this, [this] {
        if (debounced(lastRemove_)) updateQuantidade(false);
    });
    connect(add_, &QToolButton::clicked, this, [this] {
        if (debounced(lastAdd_)) updateQuantidade(true);
    });
    // The steppers' keys work wherever the focus is inside the dialog.
    const auto bind = [this](QToolButton* button, const QList<QKeySequence>& keys) {
        for (const QKeySequence& sequence : keys) {
            auto* shortcut = new QShortcut(sequence, this);
            connect(shortcut, &QShortcut::activated, button, [button] {
                if (button->isEnabled()) button->click();
            });
        }
    };
    bind(remove_, {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)});
    bind(add_, {QKeySequence(Qt::SHIFT | Qt::Key_Equal), QKeySequence(Qt::Key_Plus),
                QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)});

    DefaultDialog* frame = DefaultDialog::orientation({confirm_}, content, QString(), true);
    frame->setObjectName(QStringLiteral("InformarQuantidadeDialogCard"));
    // Only "CANCELAR" or a confirmation closes it.
    setCard(new PopScopeWidget(frame, false));
    refresh();
    keypad->setFocus();
}

bool InformarQuantidadeDialog::debounced(QElapsedTimer& last) {
    if (last.isValid() && last.elapsed() < kDebounceMs) return false;
    last.start();
    return true;
}

void InformarQuantidadeDialog::setQuantidade(const std::optional<QString>& key) {
    if (!key) {
        if (digitos_.size() > 1) {
            digitos_.chop(1);
        } else {
            digitos_ = QStringLiteral("0");
        }
    } else {
        // Compared as whole numbers: the limit is 999 999 999 999 whatever the decimals.
        const QString candidato = digitos_ + *key;
        const bool acima = candidato.size() > 15 || candidato.toLongLong() >
                                                        informar_quantidade_dialog::kMaximoDigitos;
        if (acima) {
            if (!errorShown_) {
                errorShown_ = true;
                QPointer<InformarQuantidadeDialog> self(this);
                ErrorDialog::show(this, ValorMaximoException(
                                            static_cast<double>(informar_quantidade_dialog::kMaximoDigitos)));
                if (!self) return;
                errorShown_ = false;
            }
        } else {
            digitos_ = candidato;
        }
    }
    setValor(static_cast<double>(digitos_.toLongLong()) / std::pow(10.0, casasDecimais_));
}

void InformarQuantidadeDialog::updateQuantidade(bool up) {
    if (up) {
        setValor(quantidade_ + 1);
    } else if (quantidade_ - 1 >= 0) {
        setValor(quantidade_ - 1);
    }
}

void InformarQuantidadeDialog::setValor(double quantidade) {
    const bool changed = quantidade != quantidade_;
    quantidade_ = quantidade;
    refresh();
    if (changed && options_.onChanged) options_.onChanged(quantidade_);
}

void InformarQuantidadeDialog::refresh() {
    const QString text = DoubleExtension::numberFormat(quantidade_, casasDecimais_);
    valor_->setToolTip(text);
    valor_->setText(valor_->fontMetrics().elidedText(text, Qt::ElideRight, valor_->width()));
    remove_->setEnabled(quantidade_ > minima_);
    if (confirm_.button()) confirm_.button()->setEnabled(quantidade_ > minima_ - 1);
}

void InformarQuantidadeDialog::save() {
    QPointer<InformarQuantidadeDialog> self(this);
    try {
        double quantidade = quantidade_;
        if (options_.onValidate) options_.onValidate(quantidade);
        if (quantidade > 999) {
            const std::optional<double> confirmada =
                informar_quantidade_dialog::confirmarQuantidade()(this, casasDecimais_, quantidade);
            if (!self || !confirmada) return;
            quantidade = *confirmada;
        }
        closeRoute(quantidade);
    } catch (const std::exception& error) {
        if (self) ErrorDialog::show(this, error);
    }
}
