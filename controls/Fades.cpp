#include "Fades.h"

namespace orrel
{
    bool fadeOutAndHide (juce::ComponentAnimator& animator, juce::Component& component, int milliseconds)
    {
        if (component.getAlpha() <= 0.0f)
            return false;

        if (component.isShowing())
        {
            animator.animateComponent (&component, component.getBounds(), 0.0f, milliseconds, true, 1.0, 1.0);
        }
        else
        {
            // A hidden component with some alpha left is in a fade-out's proxy.
            if (component.isVisible())
                animator.cancelAnimation (&component, false);

            component.setAlpha (0.0f);
        }

        component.setVisible (false);
        return true;
    }

    void fadeInAndShow (juce::ComponentAnimator& animator, juce::Component& component, float alpha, int milliseconds)
    {
        if (const auto* parent = component.getParentComponent(); parent != nullptr && parent->isShowing())
        {
            animator.animateComponent (&component, component.getBounds(), alpha, milliseconds, true, 1.0, 1.0);
            return;
        }

        component.setAlpha (alpha);
        component.setVisible (true);
    }
}
