/*
 * Lays a dark sheet over the page and walks through the stops by index. The constructor, a tap and
 * a resize of the page all lead to `mostrarParada`, which places the texts for the current stop or
 * calls `terminar` when none is left. Painting takes its hole from `circulo`, as the texts take
 * their place.
 */
#include "app/shared/components/tour/tour_guiado_overlay.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "app/shared/components/theme/app_theme.h"

TourGuiadoOverlay::TourGuiadoOverlay(QWidget* pagina, QList<TourGuiadoAlvo> alvos, std::function<void()> aoTerminar)
    : QWidget(pagina), alvos_(std::move(alvos)), aoTerminar_(std::move(aoTerminar)) {
    setObjectName(QStringLiteral("TourGuiado"));
    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("TourGuiadoTitulo"));
    titulo_->setFont(AppTheme::current().font(22, QFont::Bold));
    texto_ = new QLabel(this);
    texto_->setObjectName(QStringLiteral("TourGuiadoTexto"));
    texto_->setFont(AppTheme::current().font(16));
    for (QLabel* label : {titulo_, texto_}) {
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        // Lets a tap on the text reach the overlay, which advances the tour.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    pagina->installEventFilter(this);
    // Sized before the first stop is laid out, since `mostrarParada` works from `width()`.
    setGeometry(pagina->rect());
    mostrarParada();
    // With no stop to show, `mostrarParada` has already ended the tour, so it must not be shown.
    if (terminado_) return;
    raise();
    show();
}

void TourGuiadoOverlay::terminar() {
    if (terminado_) return;
    // Set before the callback, so a call to `terminar` from inside it returns at once. Deletion is
    // deferred because this can run within the overlay's own mouse handler.
    terminado_ = true;
    hide();
    if (aoTerminar_ && mostrouParada_) aoTerminar_();
    deleteLater();
}

QRect TourGuiadoOverlay::circulo() const {
    if (indice_ >= alvos_.size() || !alvos_[indice_].alvo) return {};
    QWidget* alvo = alvos_[indice_].alvo;
    const QRect area(alvo->mapTo(parentWidget(), QPoint(0, 0)), alvo->size());
    // Half the longer side plus 12 of air: a 100 by 40 button gives 62, a circle 124 across.
    const int raio = qMax(area.width(), area.height()) / 2 + 12;
    return QRect(area.center() - QPoint(raio, raio), QSize(2 * raio, 2 * raio));
}

void TourGuiadoOverlay::mostrarParada() {
    // A stop whose widget went away is passed over.
    while (indice_ < alvos_.size() && !alvos_[indice_].alvo) ++indice_;
    if (indice_ >= alvos_.size()) {
        terminar();
        return;
    }
    mostrouParada_ = true;
    titulo_->setText(alvos_[indice_].titulo);
    texto_->setText(alvos_[indice_].texto);
    const QRect c = circulo();
    const int largura = qMin(width() - 32, 600);
    // Centred under the circle but kept 16 from the edges: on a page 800 wide the texts are 600
    // wide, and x stays between 16 and 184.
    const int x = qBound(16, c.center().x() - largura / 2, qMax(16, width() - 16 - largura));
    // The height depends on the wrapped text, so the texts are set before this.
    titulo_->setGeometry(x, c.bottom() + 16, largura, titulo_->heightForWidth(largura));
    texto_->setGeometry(x, titulo_->geometry().bottom() + 8, largura, texto_->heightForWidth(largura));
    update();
}

void TourGuiadoOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath escuro;
    escuro.addRect(rect());
    QPainterPath furo;
    furo.addEllipse(circulo());
    painter.fillPath(escuro.subtracted(furo), QColor(0, 0, 0, 200));
}

void TourGuiadoOverlay::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    ++indice_;
    mostrarParada();
}

bool TourGuiadoOverlay::eventFilter(QObject* watched, QEvent* event) {
    // The ended overlay lives on until its deferred deletion and must ignore resizes meanwhile.
    if (watched == parentWidget() && event->type() == QEvent::Resize && !terminado_) {
        setGeometry(parentWidget()->rect());
        mostrarParada();
    }
    return QWidget::eventFilter(watched, event);
}
