#pragma once

namespace orrel
{
    /** The texts that the library's controls send to their action listeners.
        A message carries only its text; the owner re-reads the controls' flags. */
    namespace ActionMessages
    {
        /** One control's parameter lock changed. */
        inline constexpr const char* lockParameterUpdate = "LockParameterUpdate";
        /** The user asked to lock every control. */
        inline constexpr const char* lockParameterAll = "LockParameterAll";
        /** The user asked to unlock every control. */
        inline constexpr const char* unlockParameterAll = "unLockParameterAll";

        /** Controller learning, offered only by the choice box. */
        inline constexpr const char* midiLearning = "midiLearning";
        inline constexpr const char* midiLearnCancel = "midiLearnCancel";
        inline constexpr const char* removeMidiLearned = "removeMidiLearned";

        /** A knob sends this whenever the pointer enters it. */
        inline constexpr const char* knobName = "OrrelKnobName";
    }
}
