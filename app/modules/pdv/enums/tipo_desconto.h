#pragma once

// Which of a discount's two amounts the operator typed last.
enum class TipoDesconto { DescontoPercentual, DescontoReais };
