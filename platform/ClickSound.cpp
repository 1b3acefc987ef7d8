#include "ClickSound.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)

#include <windows.h>
#include <mmsystem.h>

// Windows keeps the on/off switch per event in its sound settings: an event without a sound
// plays nothing.
bool ClickSound::wanted()
{
    return true;
}

void ClickSound::play()
{
    PlaySoundW(L"Navigating", nullptr, SND_ALIAS | SND_ASYNC | SND_NODEFAULT);
}

#else

#include <canberra.h>
#include <gio/gio.h>

namespace {
constexpr const char *soundSchema = "org.gnome.desktop.sound";
constexpr const char *feedbackKey = "input-feedback-sounds";

// The desktop's sound settings, or nullptr on a system without their schema.
GSettings *soundSettings()
{
    static GSettings *const settings = []() -> GSettings * {
        GSettingsSchemaSource *source = g_settings_schema_source_get_default();
        GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, soundSchema, TRUE) : nullptr;
        if (!schema)
            return nullptr;
        const bool complete = g_settings_schema_has_key(schema, feedbackKey) && g_settings_schema_has_key(schema, "theme-name");
        g_settings_schema_unref(schema);
        return complete ? g_settings_new(soundSchema) : nullptr;
    }();
    return settings;
}

ca_context *player()
{
    static ca_context *const context = []() -> ca_context * {
        ca_context *made = nullptr;
        if (ca_context_create(&made) != CA_SUCCESS)
            return nullptr;
        ca_context_change_props(made, CA_PROP_APPLICATION_NAME, "Quelo", CA_PROP_APPLICATION_ID, "quelo", nullptr);
        return made;
    }();
    return context;
}
}

bool ClickSound::wanted()
{
    GSettings *settings = soundSettings();
    return settings && g_settings_get_boolean(settings, feedbackKey);
}

void ClickSound::play()
{
    if (!wanted())
        return;
    ca_context *context = player();
    if (!context)
        return;
    gchar *theme = g_settings_get_string(soundSettings(), "theme-name");
    ca_context_play(context, 0, CA_PROP_EVENT_ID, "button-pressed", CA_PROP_EVENT_DESCRIPTION, "Button pressed",
                    CA_PROP_CANBERRA_XDG_THEME_NAME, theme, nullptr);
    g_free(theme);
}

#endif
