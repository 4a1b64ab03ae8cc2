#pragma once

#include <QLabel>

#include "app/modules/nota_fiscal/submodules/econf/enums/enum_situacao_econf.h"

// The state badge of an event: its description in small text and the state's colour, on a
// rounded background tinted with it.
class EconfSituacaoWidget : public QLabel {
    Q_OBJECT
public:
    explicit EconfSituacaoWidget(EnumSituacaoEconf situacao, QWidget* parent = nullptr);
    void setSituacao(EnumSituacaoEconf situacao);
};
