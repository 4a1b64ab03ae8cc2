#include "app/modules/administrativo/impressora_config/components/tamanho_bobina_impressora_widget.h"

#include <QComboBox>

namespace tamanho_bobina_impressora_widget {

DropDownButtonOptions opcoes(EnumTamanhoBobinaImpressora tamanho, std::function<void(EnumTamanhoBobinaImpressora)> onChanged,
                             std::function<void(EnumTamanhoBobinaImpressora)> onSaved) {
    DropDownButtonOptions o;
    for (const auto t : {EnumTamanhoBobinaImpressora::bobina58MM, EnumTamanhoBobinaImpressora::bobina80MM})
        o.items << DropDownItem{EnumTamanhoBobinaImpressoraHelper::description(t), EnumTamanhoBobinaImpressoraHelper::value(t)};
    o.value = EnumTamanhoBobinaImpressoraHelper::value(tamanho);
    o.label = QStringLiteral("Tamanho bobina");
    o.key = QStringLiteral("Tamanho bobina");
    o.expanded = true;
    o.onChanged = [onChanged = std::move(onChanged)](const QVariant& v) {
        if (const auto t = EnumTamanhoBobinaImpressoraHelper::getByValue(v.toInt()); t && onChanged) onChanged(*t);
    };
    o.onSaved = [onSaved = std::move(onSaved)](const QVariant& v) {
        if (const auto t = EnumTamanhoBobinaImpressoraHelper::getByValue(v.toInt()); t && onSaved) onSaved(*t);
    };
    return o;
}

}  // namespace tamanho_bobina_impressora_widget

TamanhoBobinaImpressoraWidget::TamanhoBobinaImpressoraWidget(EnumTamanhoBobinaImpressora tamanho,
                                                             std::function<void(EnumTamanhoBobinaImpressora)> onChanged,
                                                             std::function<void(EnumTamanhoBobinaImpressora)> onSaved,
                                                             bool enabled, QWidget* parent)
    : DropDownButtonWidget(tamanho_bobina_impressora_widget::opcoes(tamanho, std::move(onChanged), std::move(onSaved)), parent) {
    comboBox()->setFocusPolicy(Qt::StrongFocus);
    setHabilitado(enabled);
}

void TamanhoBobinaImpressoraWidget::setHabilitado(bool enabled) { comboBox()->setEnabled(enabled); }
