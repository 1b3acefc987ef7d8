#include "themes/ThemeImportState.h"

#include "themes/ThemeCode.h"

bool ThemeImportState::importCode(const QString &text)
{
    std::unique_ptr<QueloTheme> theme = ThemeCode::decode(text);
    if (!theme) {
        if (m_errorText.isEmpty()) {
            m_errorText = tr("Invalid theme code");
            emit errorTextChanged();
        }
        return false;
    }
    theme->setParent(this);
    emit imported(theme.release());
    return true;
}
