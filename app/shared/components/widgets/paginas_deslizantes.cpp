/*
 * Slides between stacked pages by moving two of them from one animation: deslizarPara() records
 * the page left in saindo_, and posicionar() places both at each step and clears saindo_ at the
 * end.
 */
#include "app/shared/components/widgets/paginas_deslizantes.h"

#include <QVariantAnimation>

PaginasDeslizantes::PaginasDeslizantes(int duracaoMs, QWidget* parent)
    : QStackedWidget(parent), deslize_(new QVariantAnimation(this)) {
    deslize_->setDuration(duracaoMs);
    deslize_->setEasingCurve(QEasingCurve::InOutCubic);
    deslize_->setStartValue(0.0);
    deslize_->setEndValue(1.0);
    connect(deslize_, &QVariantAnimation::valueChanged, this, [this](const QVariant& valor) { posicionar(valor.toDouble()); });
    connect(deslize_, &QVariantAnimation::finished, this, [this] { posicionar(1.0); });
}

void PaginasDeslizantes::deslizarPara(int indice) {
    const int anterior = currentIndex();
    if (anterior == indice || indice < 0 || indice >= count()) return;
    // stop() does not emit finished, so a page still leaving is hidden and put back here.
    deslize_->stop();
    if (saindo_) {
        saindo_->hide();
        saindo_->move(0, 0);
    }
    saindo_ = widget(anterior);
    setCurrentIndex(indice);
    // setCurrentIndex() has just hidden the page left, which must show during the slide.
    if (saindo_) saindo_->show();
    posicionar(0.0);
    deslize_->start();
}

void PaginasDeslizantes::posicionar(double progresso) {
    QWidget* entrando = currentWidget();
    if (!entrando || !saindo_) return;
    const int largura = width();
    // lado is 1 going forward: at width 800 and progress 0.25 the new page is at 600 and the old
    // one at -200.
    const int lado = indexOf(entrando) > indexOf(saindo_) ? 1 : -1;
    const int deslocamento = qRound(largura * progresso);
    entrando->move(lado * (largura - deslocamento), 0);
    saindo_->move(-lado * deslocamento, 0);
    if (progresso >= 1.0) {
        saindo_->hide();
        saindo_->move(0, 0);
        saindo_ = nullptr;
    }
}
