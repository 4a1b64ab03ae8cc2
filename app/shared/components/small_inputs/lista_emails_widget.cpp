#include "app/shared/components/small_inputs/lista_emails_widget.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QInputMethod>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"

ListaEmailsWidget::ListaEmailsWidget(QLineEdit* email, std::function<void()> onAfterPressed, QWidget* parent)
    : QWidget(parent), email_(email), onAfterPressed_(std::move(onAfterPressed)) {
    setObjectName(QStringLiteral("Lista emails"));
    setFixedHeight(50);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#Lista\\ emails { background: %1; }").arg(AppTheme::background().name()));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    QColor grey(Qt::gray);
    grey.setAlphaF(0.3);
    shadow->setColor(grey);
    shadow->setBlurRadius(7);
    shadow->setOffset(0, -1);
    setGraphicsEffect(shadow);

    auto* chips = new QWidget;
    chips->setObjectName(QStringLiteral("Chips emails"));
    chips->setStyleSheet(QStringLiteral("#Chips\\ emails { background: transparent; }"));
    auto* row = new QHBoxLayout(chips);
    row->setContentsMargins(10, 0, 0, 0);
    row->setSpacing(5);
    for (const QString& sugestao : sugestoes()) {
        auto* chip = new QPushButton(sugestao);
        chip->setObjectName(sugestao);
        chip->setFocusPolicy(Qt::NoFocus);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setProperty("chip", true);
        chip->setFixedHeight(30);
        chip->setStyleSheet(QStringLiteral("QPushButton[chip=\"true\"] { background: white; color: %1; border: 1px solid %2;"
                                           " border-radius: 15px; padding: 0 14px; font-size: 12px; }"
                                           "QPushButton[chip=\"true\"]:pressed { background: %2; }")
                                .arg(AppTheme::onSurface().name(), AppTheme::lightGrey().name()));
        connect(chip, &QPushButton::clicked, this, [this, sugestao] { aplicar(sugestao); });
        row->addWidget(chip);
    }
    row->addStretch(1);

    auto* scroll = newScrollArea();
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolled by the wheel; a bar would take half of the strip.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    // A tap on a chip would hand the focus to the first ancestor that takes it: the field
    // would lose it, and the strip would hide under the operator's finger.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(chips);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

const QStringList& ListaEmailsWidget::sugestoes() {
    static const QStringList list{
        QStringLiteral("@gmail.com"),   QStringLiteral("@hotmail.com"), QStringLiteral("@icloud.com"),
        QStringLiteral("@live.com"),    QStringLiteral("@outlook.com"), QStringLiteral("@yahoo.com"),
        QStringLiteral("@yahoo.com.br"),
    };
    return list;
}

QString ListaEmailsWidget::aplicarSugestao(const QString& text, const QString& sugestao) {
    QString match;
    for (const QString& candidata : sugestoes()) {
        if (text.contains(candidata)) match = candidata;
    }
    if (match.isEmpty()) return text + sugestao;
    QString result = text;
    return result.replace(result.indexOf(match), match.size(), sugestao);
}

void ListaEmailsWidget::mostrarSoComTeclado(std::function<bool()> tecladoVisivel) {
    const bool primeiraVez = !tecladoVisivel_;
    tecladoVisivel_ = tecladoVisivel ? std::move(tecladoVisivel) : [] { return QGuiApplication::inputMethod()->isVisible(); };
    if (primeiraVez) {
        if (email_) {
            campoObservado_ = email_.data();
            email_->installEventFilter(this);
        }
        connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, &ListaEmailsWidget::atualizarVisibilidade);
    }
    atualizarVisibilidade();
}

void ListaEmailsWidget::atualizarVisibilidade() {
    if (!tecladoVisivel_) return;
    setVisible(email_ && email_->hasFocus() && tecladoVisivel_());
}

bool ListaEmailsWidget::eventFilter(QObject* watched, QEvent* event) {
    // Focus moves before the widget that takes it is marked focused: decide once it settled.
    // Compared as plain objects: the filter also sees the field's last events while it is being
    // destroyed, when it is a line edit no more and reading it through its typed pointer is wrong.
    if (watched == campoObservado_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        QMetaObject::invokeMethod(this, &ListaEmailsWidget::atualizarVisibilidade, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void ListaEmailsWidget::aplicar(const QString& sugestao) {
    if (!email_) return;
    const QString text = aplicarSugestao(email_->text(), sugestao);
    email_->setText(text);
    email_->setCursorPosition(static_cast<int>(text.size()));
    // The field's own edit handling (its form's validation, the caller's store) follows the
    // change as if it had been typed.
    emit email_->textEdited(text);
    if (onAfterPressed_) onAfterPressed_();
}
