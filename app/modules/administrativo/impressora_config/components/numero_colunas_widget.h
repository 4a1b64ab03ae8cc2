#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "app/modules/configuracoes/submodules/ponto_impressao_config/enums/enum_tamanho_bobina_impressora.h"

class QLabel;
class QSlider;

// "Número de colunas": a slider of six stops, 32 to 42 on 58 mm paper (or none) and 48 to 64
// on 80 mm, with the count shown at its right. A move hands the stop's value (51.2, say); the
// caller decides how it becomes a count.
class NumeroColunasWidget : public QWidget {
    Q_OBJECT
public:
    explicit NumeroColunasWidget(std::function<void(double)> onMoved, QWidget* parent = nullptr);

    // A count off the paper's stops shows at the nearest one, and as itself in the text.
    void mostrar(std::optional<EnumTamanhoBobinaImpressora> bobina, int colunas);

private:
    QSlider* slider_;
    QLabel* texto_;
    std::optional<EnumTamanhoBobinaImpressora> bobina_;
};
