#include "app/modules/administrativo/impressora_config/components/numero_colunas_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace numero_colunas_widget {

constexpr int kDivisoes = 5;

std::pair<int, int> faixa(std::optional<EnumTamanhoBobinaImpressora> bobina) {
    return bobina == EnumTamanhoBobinaImpressora::bobina80MM ? std::pair{48, 64} : std::pair{32, 42};
}

}  // namespace numero_colunas_widget

NumeroColunasWidget::NumeroColunasWidget(std::function<void(double)> onMoved, QWidget* parent) : QWidget(parent) {
    using namespace numero_colunas_widget;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Número de colunas")));
    auto* linha = new QHBoxLayout;
    slider_ = new QSlider(Qt::Horizontal);
    slider_->setObjectName(QStringLiteral("Slider colunas"));
    slider_->setRange(0, kDivisoes);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    texto_ = new QLabel;
    texto_->setObjectName(QStringLiteral("Número de colunas valor"));
    texto_->setFixedWidth(40);
    linha->addWidget(slider_, 1);
    linha->addWidget(texto_);
    layout->addLayout(linha);
    connect(slider_, &QSlider::valueChanged, this, [this, onMoved = std::move(onMoved)](int passo) {
        const auto [minimo, maximo] = faixa(bobina_);
        onMoved(minimo + passo * double(maximo - minimo) / kDivisoes);
    });
}

void NumeroColunasWidget::mostrar(std::optional<EnumTamanhoBobinaImpressora> bobina, int colunas) {
    using namespace numero_colunas_widget;
    bobina_ = bobina;
    const auto [minimo, maximo] = faixa(bobina);
    const QSignalBlocker bloqueio(slider_);
    slider_->setValue(std::clamp(qRound((colunas - minimo) * double(kDivisoes) / (maximo - minimo)), 0, kDivisoes));
    texto_->setText(QString::number(colunas));
}
