#pragma once

// The kind of a cash-register movement line.
enum class TipoOperacaoFechamentoCaixaEnum { venda, sangria, suprimento };
