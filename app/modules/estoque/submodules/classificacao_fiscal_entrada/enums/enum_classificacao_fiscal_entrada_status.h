#pragma once

// Where the fiscal classification of a stock entry stands: nothing asked yet, being asked,
// answered, or failed.
enum class EnumClassificacaoFiscalEntradaStatus { defaultValue, carregando, sucesso, erro };
