#include "Fades.h"

namespace orrel
{
    bool fadeOutAndHide (juce::ComponentAnimator& animator, juce::Component& component, int milliseconds)
    {
        // On screen a proxy carries each fade while the component hides behind it.
        if (! component.isVisible() && animator.isAnimating (&component))
        {
            // A fade-out keeps the alpha it started from until it ends at 0, and
            // fade-ins start from 0: one still at 0 is a fade-in, which would
            // end visible.
            if (component.getAlpha() <= 0.0f)
                animator.cancelAnimation (&component, false);

            return true;
        }

        if (component.getAlpha() <= 0.0f)
            return false;

        if (component.isShowing())
        {
            animator.animateComponent (&component, component.getBounds(), 0.0f, milliseconds, true, 1.0, 1.0);
        }
        else
        {
            // A fade on the component itself would show it again.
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
