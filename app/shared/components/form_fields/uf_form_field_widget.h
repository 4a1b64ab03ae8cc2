#pragma once

#include <functional>
#include <optional>

#include "app/shared/components/form_fields/form_field_widget.h"
#include "pkg_utils/utils/uf.h"

class QComboBox;

// The state field "UF" (key "Drop uf"): the 27 units by their two-letter code, "AC - Acre"
// first. It always holds one state (AC until another is chosen) and reports it when the form
// saves; a pick alone reports nothing.
class UfFormFieldWidget : public FormFieldWidget {
    Q_OBJECT
public:
    UfFormFieldWidget(std::optional<UF> initialValue, std::function<void(const UF&)> onSaved,
                      QWidget* parent = nullptr);

    int selectedIndex() const;
    UF selected() const;
    QComboBox* comboBox() const { return combo_; }

    bool validate() override { return true; }
    void save() override;
    QString errorText() const override { return QString(); }

private:
    QList<UF> ufs_;
    std::function<void(const UF&)> onSaved_;
    QComboBox* combo_;
};
