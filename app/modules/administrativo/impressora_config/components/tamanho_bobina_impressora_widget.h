#pragma once

#include <functional>

#include "app/modules/configuracoes/submodules/ponto_impressao_config/enums/enum_tamanho_bobina_impressora.h"
#include "app/shared/components/widgets/drop_down_button_widget.h"

// The paper-width drop-down of the printer and print-point screens, "Tamanho bobina" with
// "58MM" and "80MM". It takes its width from the caller once, when it is made; disabled, it
// shows the width greyed and takes no choice.
class TamanhoBobinaImpressoraWidget : public DropDownButtonWidget {
    Q_OBJECT
public:
    TamanhoBobinaImpressoraWidget(EnumTamanhoBobinaImpressora tamanho,
                                  std::function<void(EnumTamanhoBobinaImpressora)> onChanged,
                                  std::function<void(EnumTamanhoBobinaImpressora)> onSaved, bool enabled = true,
                                  QWidget* parent = nullptr);

    void setHabilitado(bool enabled);
};
