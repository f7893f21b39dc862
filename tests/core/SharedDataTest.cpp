/*
 * Checks that processors alive together share one data record, that it goes away with the last of
 * them, and that a later processor gets a usable one again.
 */
#include <core/DriftwellAudioProcessor.h>
#include <core/SharedData.h>

#include <gtest/gtest.h>

#include <memory>

TEST (SharedData, OneRecordWhileAnyProcessorLives)
{
    // A weak pointer, so that the test itself doesn't keep the record alive.
    std::weak_ptr<SharedData> watch;

    {
        DriftwellAudioProcessor first, second;
        EXPECT_EQ (first.sharedData, second.sharedData);
        EXPECT_EQ (first.sharedData->background.getWidth(), 700);
        EXPECT_EQ (first.sharedData->background.getHeight(), 340);
        watch = first.sharedData;
    }

    EXPECT_TRUE (watch.expired());

    DriftwellAudioProcessor third;
    EXPECT_TRUE (third.sharedData->background.isValid());
}
